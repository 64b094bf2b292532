/*
 * Builds the data for a tooltip that only reports clicks. The delegate travels inside the data,
 * and OnTooltipClicked invokes it from there.
 */
#include "meta/base/tooltips/GenericCallbackTooltip.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {

Shared<GenericCallbackTooltipData> GenericCallbackTooltip::CreateData(Delegate<> clickCallback) {
    const auto data = New<GenericCallbackTooltipData>();
    data->Callback = std::move(clickCallback);
    return data;
}
// Empty because the class adds no fields to its base.
VORN_REFLECT(GenericCallbackTooltip, SimpleTooltip<GenericCallbackTooltipData>) {}

} // namespace VORN::Tarnox
