#pragma once

#include "ui/schemas/MilestoneColorData.h"
#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN::Tarnox {

/// Colours a milestone's icon background from a challenge's schema, or from its own colours.
class MilestoneColorReceiver : public UIElementColorReceiver {
public:
    void ApplySchema(const std::string& schemaID) override;
    /// Takes the milestone colours of a schema that has them; any other is logged and changes nothing.
    void ApplySchemaObject(const Shared<UIColorSchema>& schema) override;
    /// Takes only `MilestoneColorData`.
    void ApplyColorData(const Shared<ColorData>& data) override;
    void ApplyDefaultColors();

private:
    VORN_REFLECTED;

    Ref<GradientImageEffect> _iconBackgroundGradient;
    Ref<Image> _iconBrackground; ///< A colour with alpha 0 hides it.
    Shared<MilestoneColorData> _defaultColorData;
};

} // namespace VORN::Tarnox
