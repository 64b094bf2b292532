/*
 * Paints a challenge header from a ChallengeWidgetColorSchema, found by ID or passed in directly.
 * Both ways meet in ApplySchemaObject, which colours the header's own graphics, styles the
 * headline and hands the nested timer colours to another receiver.
 */
#include "ui/schemas/ChallengeHeaderWidgetColorSchemaReceiver.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/images/GradientImageEffect.h"
#include "ui/images/SquareRepeatImageEffect.h"
#include "ui/schemas/ChallengeWidgetColorSchema.h"

namespace VORN::Tarnox {

namespace {

void Warn(std::string_view message) {
    AppLegacyLoggers::Instance().UI.Warning(message);
}
} // namespace

void ChallengeHeaderWidgetColorSchemaReceiver::ApplySchema(const std::string& schemaID) {
    ApplySchemaObject(GetSchema<ChallengeWidgetColorSchema>(schemaID));
}

void ChallengeHeaderWidgetColorSchemaReceiver::ApplySchemaObject(const Shared<UIColorSchema>& schema) {
    // Null means no schema or one made for another widget; nothing has been painted yet, so the
    // header keeps its old colours as a whole.
    const auto colors = schema.As<ChallengeWidgetColorSchema>();
    if (!colors)
        return Warn("Attempt to apply a color schema not valid");
    ApplyColor(_background, colors->BackgroundColor);
    ApplyColor(_glow, colors->GlowColor);
    ApplyColor(_bubbleBackground, colors->BubbleBackgroundColor);
    ApplyColor(_beams, colors->StripedBackgroundColor);
    ApplyFontStyle(_headline, colors->PrimaryText);
    ApplyColor(_secondaryHeadline, colors->SecondaryText);
    // The timer is itself a receiver, so it gets its record whole instead of single colours.
    ApplyReceiverData(_timer, colors->TimerColorData);
    // The effect is optional and called directly, so it needs its own null check. It takes the
    // same colour as _beams; change the two together.
    if (_repeatingStripes)
        _repeatingStripes->SetColor(colors->StripedBackgroundColor);
}

VORN_REFLECT(ChallengeHeaderWidgetColorSchemaReceiver, UIElementColorReceiver) {
    FIELDS(_background, _glow, _bubbleBackground, _beams, _headline, _secondaryHeadline, _timer, _repeatingStripes);
}

} // namespace VORN::Tarnox
