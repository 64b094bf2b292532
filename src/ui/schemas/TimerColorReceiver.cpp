/*
 * Paints a timer from one `TimerColorData`. The incoming data is cast to that type first, and each
 * colour then goes to its graphic through the helpers of the base class. Those helpers skip an
 * unset graphic and deactivate one whose colour has alpha 0.
 */
#include "ui/schemas/TimerColorReceiver.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/images/GradientImageEffect.h"
#include "ui/images/SquareRepeatImageEffect.h"
#include "ui/schemas/TimerColorData.h"

namespace VORN::Tarnox {
namespace {

void Warn(std::string_view message) {
    AppLegacyLoggers::Instance().UI.Warning(message);
}
} // namespace

void TimerColorReceiver::ApplyColorData(const Shared<ColorData>& data) {
    const auto colors = data.As<TimerColorData>();
    // Data that does not yield a `TimerColorData` is logged, and the timer keeps the look it had.
    if (!colors)
        return Warn(" [TimerColorData] Attempt to apply color data that is NULL");
    ApplyColor(_background, colors->Background);
    // One colour serves the whole set, so alpha 0 here deactivates every animated image that is
    // set.
    ApplyColors(_animatedImages, colors->ClockColor);
    ApplyColor(_timerLabel, colors->TimeColor);
    ApplyColor(_endsInLabel, colors->EndsInTimeColor);
}
VORN_REFLECT(TimerColorReceiver, UIElementColorReceiver) {
    FIELDS(_background, _animatedImages, _timerLabel, _endsInLabel);
}

} // namespace VORN::Tarnox
