/*
 * Extends the bubble tooltip with an optional time indicator. CreateData packs the flag and the
 * time span on top of the text and anchor, and OnInitialize applies them after the base has set
 * the text.
 */
#include "meta/base/tooltips/GenericTimerTooltip.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "meta/base/tooltips/GenericTimerTooltipData.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeIndicator.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {

Shared<GenericTimerTooltipData> GenericTimerTooltip::CreateData(TooltipLocale locale, bool showTimer, TimeSpan timeSpan,
                                                                TooltipArrowAnchor anchor) {
    const auto data = NewData<GenericTimerTooltipData>(std::move(locale), anchor);
    data->ShowTimer = showTimer;
    data->TimeSpan = timeSpan;
    return data;
}

bool GenericTimerTooltip::Accepts(const Shared<Tarnox::TooltipData>& data) const {
    return data.As<GenericTimerTooltipData>() != nullptr;
}

void GenericTimerTooltip::OnInitialize(const Shared<GenericTooltipData>& data) {
    GenericTooltip::OnInitialize(data);
    // Needs the data kind that Accepts tests for, as the cast result is used unchecked.
    const auto timer = data.As<GenericTimerTooltipData>();
    if (timer->ShowTimer)
        _timeIndicator->SetTimeSpan(timer->TimeSpan);
    // Set both ways, so the indicator is switched back on if an earlier initialization hid it.
    _timeIndicator->Owner().SetActive(timer->ShowTimer);
}
VORN_REFLECT(GenericTimerTooltip, GenericTooltip) {
    FIELD(_timeIndicator);
}

} // namespace VORN::Tarnox
