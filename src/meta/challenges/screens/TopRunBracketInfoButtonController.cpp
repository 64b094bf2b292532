/*
 * Keeps the reward details of one bracket and hands them to the tooltip manager when the button is
 * clicked. SetData has to come first, as the click sends whatever is stored.
 */
#include "meta/challenges/screens/TopRunBracketInfoButtonController.h"

#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/challenges/screens/TopRunRewardsTooltipData.h"
#include "meta/multipliers/MultiplierIcon.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "ui/UIHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/UIElementSpawner.h"

namespace VORN::Tarnox {

void TopRunBracketInfoButtonController::SetData(std::string bracketName, int64_t bracketThreshold, int maxUsers,
                                                const RewardList* rewards, Ref<Transform> tooltipContainer) {
    // A null list and an empty one are treated alike: the button is hidden and the stored values
    // stay as they were.
    if (!rewards || rewards->empty()) {
        Owner().SetActive(false);
        return;
    }
    _bracketName = std::move(bracketName);
    _bracketThreshold = bracketThreshold;
    _maxUsers = maxUsers;
    // Copied, so the caller's list need not outlive this call.
    _rewards = *rewards;
    _tooltipContainer = std::move(tooltipContainer);
}

void TopRunBracketInfoButtonController::ButtonClicked() {
    auto data = New<TopRunRewardsTooltipData>();
    data->Rewards = _rewards;
    data->BracketNameKey = _bracketName;
    data->ThreshHold = _bracketThreshold;
    data->MaxUsers = _maxUsers;
    // Without an assigned transform the tooltip is anchored to the button's own. That anchor also
    // stands in for the container when none was given.
    Transform& anchor = _rectTransform ? *_rectTransform : GetTransform();
    AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::TopRunBracketReward, anchor,
                                             _tooltipContainer ? *_tooltipContainer : anchor, std::move(data));
}

VORN_REFLECT(TopRunBracketInfoButtonController, Component) {
    FIELDS(_rectTransform);
    METHODS(ButtonClicked);
}

} // namespace VORN::Tarnox
