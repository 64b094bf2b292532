/*
 * Carries the shared painting steps that concrete receivers build on. A receiver finds its schema
 * by id and type through the UI manager's provider, then hands colours, sprites and fonts to the
 * static helpers. The helpers accept unset targets, so a widget may lack some of its graphics.
 * `ApplyReceiverData` passes a part of the schema on to a nested receiver.
 */
#include "ui/schemas/UIElementColorReceiver.h"

#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/UIManager.h"
#include "ui/images/GradientImageEffect.h"
#include "ui/images/SquareRepeatImageEffect.h"
#include "ui/schemas/UIColorSchemaProvider.h"
#include "ui/text/LabelFontData.h"

namespace VORN::Tarnox {

namespace {

// A template, so that graphics and repeat effects, which have separate overloads below, follow one
// rule.
template <class Painted>
void PaintOrHide(Painted* target, Color color) {
    // The test is exact: alpha 0.01 still paints, while 0 deactivates the owner and leaves the
    // target's colour unchanged.
    if (target && color.a == 0)
        target->Owner().SetActive(false);
    else if (target)
        target->SetColor(color);
}
} // namespace

Shared<UIColorSchema> UIElementColorReceiver::FindSchema(const std::string& schemaID, const Type& schemaType) const {
    // The UI manager and its provider must exist by now, as neither is checked.
    return UIManager::Instance()->Schemas->Get(schemaID.empty() ? DefaultColorSchemaId : schemaID, schemaType);
}

void UIElementColorReceiver::ApplyColor(Graphic* graphic, Color color) {
    PaintOrHide(graphic, color);
}

void UIElementColorReceiver::ApplyColor(SquareRepeatImageEffect* effect, Color color) {
    PaintOrHide(effect, color);
}

void UIElementColorReceiver::ApplyColors(std::span<const Ref<Graphic>> graphics, Color color) {
    for (const Ref<Graphic>& graphic : graphics)
        ApplyColor(graphic, color);
}

void UIElementColorReceiver::ApplySprite(Image* image, const Shared<Sprite>& sprite) {
    // A schema without a sprite leaves the image's present one in place.
    if (image && sprite)
        image->SetSprite(sprite);
}

void UIElementColorReceiver::ApplyGradients(GradientImageEffect* effect, Color colorTop, Color colorBottom) {
    // The effect is given the bottom colour first, the reverse of this method's own parameters.
    if (effect)
        effect->ApplyColors(colorBottom, colorTop);
}

void UIElementColorReceiver::ApplyFontStyle(TextLabel* label, const LabelFontData& fontData) {
    // Text with alpha 0 deactivates the label here, yet its material is still set below.
    ApplyColor(label, fontData.TextColor);
    if (label && fontData.FontMaterial)
        label->SetFontMaterial(fontData.FontMaterial);
}

void UIElementColorReceiver::ApplyReceiverData(UIElementColorReceiver* receiver, const Shared<ColorData>& data) {
    // Unlike the colour helpers, an unset receiver is logged here, just as null data is.
    if (receiver && data)
        receiver->ApplyColorData(data);
    else
        AppLegacyLoggers::Instance().UI.Warning("Color received or colorData is NULL! Schema won't be applied");
}

VORN_REFLECT(UIElementColorReceiver, Component) {
    type.Abstract();
    FIELDS(DefaultColorSchemaId, ChoiceIndex);
    METHOD(ApplySchema);
}

} // namespace VORN::Tarnox
