/*
 * Paints a background graphic and its label from one BackgroundLabelColorData, and logs a UI
 * warning when the data is missing or of another type.
 */
#include "ui/schemas/BackgroundLabelColorReceiver.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/images/GradientImageEffect.h"
#include "ui/images/SquareRepeatImageEffect.h"
#include "ui/schemas/BackgroundLabelColorData.h"

namespace VORN::Tarnox {
namespace {

void Warn(std::string_view message) {
    AppLegacyLoggers::Instance().UI.Warning(message);
}
} // namespace

void BackgroundLabelColorReceiver::ApplyColorData(const Shared<ColorData>& data) {
    // The cast gives null both for no data and for another kind of ColorData, so either case takes
    // the warning path and the widget keeps its old look.
    const auto colors = data.As<BackgroundLabelColorData>();
    if (!colors)
        return Warn(" [BackgroundLabelColorData] Attempt to apply color data that is NULL");
    ApplyColor(_background, colors->BackgroundColor);
    ApplyFontStyle(_label, colors->TextColor);
}
VORN_REFLECT(BackgroundLabelColorReceiver, UIElementColorReceiver) {
    FIELDS(_background, _label);
}

} // namespace VORN::Tarnox
