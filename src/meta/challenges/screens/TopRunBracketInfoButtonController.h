/*
 * Declares a button that holds its own copy of a bracket's rewards and limits between being set up
 * and being clicked.
 */
#pragma once

#include <functional>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/social/widgets/ScoreWidget.h"
#include "records/challenges/TopRunGroup.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

/// A section's info button: hidden for a bracket that pays nothing.
class TopRunBracketInfoButtonController : public Component {
public:
    // `rewards` may be null, which hides the button just as an empty list does.
    void SetData(std::string bracketName, int64_t bracketThreshold, int maxUsers, const RewardList* rewards,
                 Ref<Transform> tooltipContainer);
    void ButtonClicked();

private:
    VORN_REFLECTED;

    // Where the tooltip is anchored; unset, the component's own transform is used.
    Ref<Transform> _rectTransform;
    int64_t _bracketThreshold = 0;
    int _maxUsers = 0;
    RewardList _rewards;
    std::string _bracketName;
    Ref<Transform> _tooltipContainer;
};

} // namespace VORN::Tarnox
