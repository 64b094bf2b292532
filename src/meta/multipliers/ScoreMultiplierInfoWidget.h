#pragma once

#include "engine/scene/Component.h"
#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/multipliers/AddedMultiplierWidget.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN::Tarnox {

/// One row of the list: the value of one multiplier.
class ScoreMultiplierInfoWidget : public Component {
public:
    virtual void SetData(const Shared<AddedScoreMultiplier>& multiplier);

private:
    VORN_REFLECTED;

    Ref<AddedMultiplierWidget> _multiplier;
};

} // namespace VORN::Tarnox
