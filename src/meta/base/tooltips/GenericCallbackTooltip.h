#pragma once

#include "meta/base/tooltips/GenericCallbackTooltipData.h"
#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipTemplate.h"

namespace VORN::Tarnox {

/// Has no text of its own, and tells its caller of a click.
class GenericCallbackTooltip final : public SimpleTooltip<GenericCallbackTooltipData> {
public:
    static Shared<GenericCallbackTooltipData> CreateData(Delegate<> clickCallback);
    void OnTooltipClicked() override { TooltipData->Callback(); }
};

} // namespace VORN::Tarnox
