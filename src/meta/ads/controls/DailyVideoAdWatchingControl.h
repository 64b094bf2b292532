#pragma once

#include "meta/ads/controls/RewardedAdWatchingControl.h"

namespace VORN {
class Animation;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class UITimeUpdater;
class VORNButton;

/// The kinds of daily-video reward that have a look of their own; matched with reward ids, ignoring case.
enum class DailyVideoRewardType { super_mystery_box, mystery_box, mini_mystery_box, Keys, Coins };

/// The look of one kind of daily-video reward.
struct RewardTypeVisuals {
    Ref<SceneObject> Visual;
    DailyVideoRewardType Type = DailyVideoRewardType::Coins;
    bool ShowInfo = false;       ///< Shows the info button with this kind.
    bool ShowAmountText = false; ///< Shows the amount with this kind.
};

/// Offers the day's next daily video: the first of the day as the high-value look, later ones by kind of reward.
/// A watched video counts as the day's and is paid before the host hears of it.
class DailyVideoAdWatchingControl : public RewardedAdWatchingControl {
public:
    AdPlacementOptionsId GetAdPlacementOptionsId() const override { return AdPlacementOptionsId::DailyVideoID; }
    void UpdateVisuals() override;
    /// What the box on offer may hold; nothing for another kind of reward. The home screen's button has no info.
    void ShowLootBoxContent();

protected:
    void WatchAdButton_OnWatchedAdSuccess() override;

private:
    VORN_REFLECTED;

    void ShowExtraInformation(const RewardTypeVisuals& visuals);

    Ref<SceneObject> _extraRewardsVisualsRoot;
    Ref<SceneObject> _highValueRewardVisuals;
    Ref<SceneObject> _bundleRewardVisuals; ///< May be unset; when set it stands for every fixed prize.
    std::vector<RewardTypeVisuals> _extraRewardsVisuals;
    Ref<TextLabel> _amountLocalized; ///< May be unset.
    Ref<VORNButton> _infoButton;     ///< May be unset.
};

/// The home screen's daily video: it counts down to tomorrow once the fixed prizes are paid, shows a gold background
/// while one is left, and opens the daily-video popup after a video that paid a fixed prize. It also remembers, in
/// the device's preferences, that the player is coming back from a video, so that no interstitial follows at once.
class MainMenuAdWatchingControl final : public DailyVideoAdWatchingControl {
public:
    static constexpr const char* ReadyAnimation = "DailyVideoButton_Ready";
    static constexpr const char* ShowUpAnimation = "DailyVideoButton_ShowUp";
    static constexpr const char* BackFromAdWatchKey = "BackFromAdWatchKey";

    void PrepareDailyVideo();
    void DismissDailyVideo();
    void RefreshDailyVideo() {
        DismissDailyVideo();
        PrepareDailyVideo();
    }
    void PlayShowUpAnimation();
    static void SetBackFromAdWatch(bool back);

    void Initialize(Shared<Tarnox::AdPlacementData> placement) override;
    void UpdateVisuals() override;

protected:
    void WatchAdButton_OnAdStarted() override;
    void WatchAdButton_OnWatchedAdSuccess() override;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    void RefreshVisualState();
    void PlayAnimation(const char* clip);
    void HandleLastRewardShown();
    void HandleBackFromAd(const Shared<RewardItemData>&) { SetBackFromAdWatch(true); }
    void HandleAdCancelled();

    Ref<Animation> _buttonAnimation; ///< May be unset.
    Ref<UITimeUpdater> _timer;
    Ref<SceneObject> _timerPadding;
    Ref<SceneObject> _goldBackground;
    bool _wasTriggeredFromAFixedPrice = false;
};

} // namespace VORN::Tarnox
