#pragma once

#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/multipliers/ScoreMultiplierInfoWidget.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN::Tarnox {

class BaseLocalized;
class UITimeIndicator;

/// A row for a live event's multiplier: with the event's name, in the current language, and the time until it ends,
/// which it counts down. An event that has ended shows no time.
class EventScoreMultiplierWidget final : public ScoreMultiplierInfoWidget {
public:
    void SetData(const Shared<AddedScoreMultiplier>& multiplier) override;

private:
    VORN_REFLECTED;
    void Update() override;

    Ref<BaseLocalized> _eventNameLabel;
    Ref<UITimeIndicator> _timeIndicator; ///< May be unset.
    DateTime _expiry;                    ///< The minimum for none.
};

} // namespace VORN::Tarnox
