/*
 * Paints a widget in two layers. `ApplySchema` looks the schema up and paints the timer and the
 * secondary headline, then hands the event part to `ApplyColorData`. That method can also be
 * called on its own to recolour the event part, without touching the timer or the headline. The
 * timer and the widget background are receivers themselves and get their own colour data.
 */
#include "ui/schemas/WorldTourWidgetColorReceiver.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/images/GradientImageEffect.h"
#include "ui/images/SquareRepeatImageEffect.h"
#include "ui/schemas/ChallengeEventWidgetColorData.h"
#include "ui/schemas/ChallengeWidgetColorSchema.h"

namespace VORN::Tarnox {

void WorldTourWidgetColorReceiver::ApplySchema(const std::string& schemaID) {
    const auto colors = GetSchema<ChallengeWidgetColorSchema>(schemaID);
    // An id with no such schema ends here without a log entry, and the widget keeps its present
    // look.
    if (!colors)
        return;
    ApplyReceiverData(_timer, colors->TimerColorData);
    ApplyColor(_secondaryHeadline, colors->SecondaryText);
    ApplyColorData(colors->EventListColorData);
}

void WorldTourWidgetColorReceiver::ApplyColorData(const Shared<ColorData>& data) {
    const auto colors = data.As<ChallengeEventWidgetColorData>();
    if (!colors)
        return;
    ApplyColor(_scoreTypeBackground, colors->ScoreTypeBg);
    ApplyColor(_rewardsInfoBackground, colors->RewardsInfoBg);
    ApplyColor(_lockedOverlay, colors->LockedOverlay);
    ApplyColor(_lockedInfoBackground, colors->LockedInfoBg);
    // The background is passed a data object, not a colour, and its own receiver decides how to
    // paint it.
    ApplyReceiverData(_widgetBackground, colors->WidgetBgColorData);
}
VORN_REFLECT(WorldTourWidgetColorReceiver, UIElementColorReceiver) {
    FIELDS(_timer, _secondaryHeadline, _scoreTypeBackground, _rewardsInfoBackground, _lockedOverlay,
           _lockedInfoBackground, _widgetBackground);
}

} // namespace VORN::Tarnox
