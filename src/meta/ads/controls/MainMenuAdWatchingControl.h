#pragma once

#include "meta/ads/controls/DailyVideoAdWatchingControl.h"
#include "meta/ads/controls/RewardedAdWatchingControl.h"

namespace VORN {

class Animation;
} // namespace VORN

namespace VORN::Tarnox {

class UITimeUpdater;

/// The home screen's daily video: while a fixed prize is left it shows a gold background and, near the day's reset,
/// counts down to it; it opens the daily-video popup after a video that paid a fixed prize. It also remembers, in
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
