#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Tween.h"
#include "foundation/common/CacheBehavior.h"
#include "meta/challenges/screens/BaseChallengeRewardWidget.h"
#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN::Tarnox {

class ModularRewardWidget;
struct RewardItemData;

/// Adds the tier's rewards, regular or one unique, and the decorations of the list's top and bottom entries.
class BaseDailyChallengeTierWidget : public BaseChallengeRewardWidget {
public:
    /// The top decorations show only on entry 0, the bottom ones only on the last.
    void SetWidgetIndex(int index, int totalWidgetCount);
    void RefreshRewards();
    /// Where a reward that flies to the top bar starts: its slot, else the tier.
    Ref<Transform> GetRewardRootForFlyingSprite(const RewardItemData& rewardItemData) const;

protected:
    std::vector<Ref<ModularRewardWidget>> _rewardWidgets;
    Ref<ModularRewardWidget> _uniqueRewardWidget;
    Ref<SceneObject> _rewardsRoot;
    Ref<SceneObject> _uniqueRewardRoot;
    Ref<SceneObject> _upperTierElementsRoot;
    Ref<SceneObject> _lowerTierElementsRoot;

private:
    VORN_REFLECTED;

    void ShowReward(const Ref<ModularRewardWidget>& widget, const Shared<RewardItemData>& reward);

    std::vector<Shared<RewardItemData>> _shownRewards; ///< Of each slot, in order; null where hidden.
};

} // namespace VORN::Tarnox
