#pragma once

#include "runner/powers/revive/MultipleReviveRewardItem.h"

namespace VORN::Tarnox {

/// The offer of several rewards: each ad watched claims one more, and the player may run on after any of them.
class RunReviveMultipleAwardsScreen final : public RunReviveScreen {
public:
    void PrepareShow() override;

private:
    VORN_REFLECTED;
    void OnDestroy() override;
    void SetupBonusInformation() override;
    void OnBonusAnimationPlay() override;
    void SetNoKeyRevive() override;
    void SetNoActiveAds() override;
    void SetNoActiveBonus() override;
    bool ShouldRaiseAdEvents() const override { return _currentIndex == 0; }
    void OnAdWatchedSuccess() override;
    ReviveChoiceType GetBonusAdType() const override { return ReviveChoiceType::Multiple_Ad_With_Bonus; }
    void NotifyAnalytics(const ReviveChoiceInfo& info) override;
    void OnUserClickOutside() override;

    std::vector<Ref<MultipleReviveRewardItem>> _reviveItems;
    Ref<SceneObject> _rewardsContainer;
    Ref<SceneObject> _continueObj; ///< The revive with keys.
    Ref<VORNButton> _closeButton;
    Ref<SceneObject> _keyCounterObj;
    Ref<SceneObject> _noBonusPurchaseButton;
    Ref<TextLabel> _noBonusUseKeysButtonText;
    Ref<RichTextLocalized> _adsButtonText;
    int _currentIndex = 0; ///< Ads watched here.
    int _totalLength = 0;  ///< Slots in use.
};

} // namespace VORN::Tarnox
