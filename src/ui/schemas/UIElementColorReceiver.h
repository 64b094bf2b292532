#pragma once

#include "ui/schemas/ColorData.h"
#include "ui/schemas/StateColorData.h"
#include "ui/schemas/UIColorSchema.h"
#include "ui/text/LabelFontData.h"

namespace VORN {
class Graphic;
class Image;
class Sprite;
} // namespace VORN

namespace VORN::Tarnox {

class GradientImageEffect;
class SquareRepeatImageEffect;

/// Paints a widget's graphics from a schema, or from one part of one. Any of its graphics may be unset.
class UIElementColorReceiver : public Component {
public:
    /// An empty id means the default one.
    virtual void ApplySchema(const std::string& /*schemaID*/) {}
    virtual void ApplySchemaObject(const Shared<UIColorSchema>& /*schema*/) {}
    virtual void ApplyColorData(const Shared<ColorData>& /*data*/) {}
    virtual void ApplyStateColorData(std::span<const Shared<StateColorData>> /*data*/, SkinState /*currentState*/) {}

    std::string DefaultColorSchemaId;
    int ChoiceIndex = 0; ///< Where the default id stands in the authors' list of schemas; the game never reads it.

protected:
    template <class T>
    Shared<T> GetSchema(const std::string& schemaID) {
        return FindSchema(schemaID, TypeOf<T>()).template As<T>();
    }

    /// A colour whose alpha is 0 deactivates the object instead, and no colour brings it back.
    static void ApplyColor(Graphic* graphic, Color color);
    static void ApplyColor(SquareRepeatImageEffect* effect, Color color);
    static void ApplyColors(std::span<const Ref<Graphic>> graphics, Color color);
    static void ApplySprite(Image* image, const Shared<Sprite>& sprite);
    static void ApplyGradients(GradientImageEffect* effect, Color colorTop, Color colorBottom);
    static void ApplyFontStyle(TextLabel* label, const LabelFontData& fontData);
    static void ApplyReceiverData(UIElementColorReceiver* receiver, const Shared<ColorData>& data);

private:
    Shared<UIColorSchema> FindSchema(const std::string& schemaID, const Type& schemaType) const;
};

} // namespace VORN::Tarnox
