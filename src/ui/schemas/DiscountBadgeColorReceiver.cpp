/*
 * Paints a discount badge from one DiscountBadgeColorData: every listed background gets one colour
 * and every listed label the other. Data that does not cast to that type is logged as a warning
 * and leaves the badge as it was.
 */
#include "ui/schemas/DiscountBadgeColorReceiver.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/images/GradientImageEffect.h"
#include "ui/images/SquareRepeatImageEffect.h"
#include "ui/schemas/DiscountBadgeColorData.h"

namespace VORN::Tarnox {
namespace {

void Warn(std::string_view message) {
    AppLegacyLoggers::Instance().UI.Warning(message);
}
} // namespace

void DiscountBadgeColorReceiver::ApplyColorData(const Shared<ColorData>& data) {
    const auto colors = data.As<DiscountBadgeColorData>();
    if (!colors)
        return Warn(" [DiscountBadgeColorData] Attempt to apply color data that is NULL");
    ApplyColors(_backgrounds, colors->Background);
    // The labels are held as Graphic, so this sets a colour and no font style.
    ApplyColors(_discountLabels, colors->DiscountText);
}
VORN_REFLECT(DiscountBadgeColorReceiver, UIElementColorReceiver) {
    FIELDS(_backgrounds, _discountLabels);
}

} // namespace VORN::Tarnox
