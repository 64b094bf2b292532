#pragma once

#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "ui/dialogs/UIEnqueueFeedback.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN::Tarnox {

/// A feedback step that lets a gain of multiplier fly to the top bar.
class FlyingScoreMultiplierUIFeedback final : public UIEnqueueFeedback {
public:
    FlyingScoreMultiplierUIFeedback(ScoreMultiplierType type, int value, Delegate<> callback = {})
        : _type(type), _value(value), _callback(std::move(callback)) {}

    void Execute() override;
    void Dismiss() override { _callback = {}; }
    void Terminate() override;

private:
    void HandleArrival();

    ScoreMultiplierType _type;
    int _value;
    Delegate<> _callback;
};

} // namespace VORN::Tarnox
