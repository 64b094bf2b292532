/*
 * Declares a bubble tooltip whose data decides whether a time indicator is shown along with the
 * text.
 */
#pragma once

#include "meta/base/tooltips/GenericTimerTooltipData.h"
#include "meta/base/tooltips/GenericTooltip.h"
#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipTemplate.h"

namespace VORN::Tarnox {

class UITimeIndicator;

/// With a countdown.
class GenericTimerTooltip final : public GenericTooltip {
public:
    // The time span has an effect only with showTimer; without it the indicator is hidden and
    // never given the value.
    static Shared<GenericTimerTooltipData> CreateData(TooltipLocale locale, bool showTimer, TimeSpan timeSpan,
                                                      TooltipArrowAnchor anchor);
    bool Accepts(const Shared<Tarnox::TooltipData>& data) const override;

private:
    VORN_REFLECTED;
    void OnInitialize(const Shared<GenericTooltipData>& data) override;

    Ref<UITimeIndicator> _timeIndicator;
};

} // namespace VORN::Tarnox
