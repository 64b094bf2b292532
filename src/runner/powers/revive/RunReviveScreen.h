#pragma once

#include "foundation/signals/BoolVariable.h"
#include "foundation/signals/EventVariable.h"
#include "records/powers/ReviveChoiceInfo.h"
#include "runner/powers/revive/RunReviveStateInfo.h"
#include "ui/navigation/Slice.h"

namespace VORN {
class Image;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class AdsButtonWidget;
class BaseReviveHintDisplay;
class ChallengeHeaderWidget;
class ReviveSystem;
class RichTextLocalized;
class UIAnimation;
class VORNButton;

/// Offers a revive for a few seconds, and ends the run if none is taken. It moves the run only by raising channels.
/// The kinds of bonus are shown by the subclasses; each showing starts afresh.
class RunReviveScreen : public Slice {
public:
    void PrepareShow() override;
    void PrepareHide() override;

    void ReviveWithKeys();
    /// A tap beside the panel, or the back key. Too early, or while an ad or a purchase is under way, it does nothing.
    void HandleOutsideClick();
    /// The back key is heard by every screen that listens: a screen over this one, such as the reward of keys bought
    /// for it, takes it for itself.
    /// As a tap on the ad button.
    void StartWatchAd();

protected:
    // What a subclass shows of the offer.
    virtual void SetNoKeyRevive() {}
    virtual void SetNoActiveAds() {}
    virtual void SetNoActiveBonus() {}
    virtual void OnBonusAnimationPlay() {}
    virtual void SetupBonusInformation() = 0;
    /// Whether an ad's start and failure move the run's state.
    virtual bool ShouldRaiseAdEvents() const = 0;
    virtual void OnAdWatchedSuccess() = 0;
    virtual ReviveChoiceType GetBonusAdType() const = 0;
    /// Reports the choice to the run manager, once for each bonus that it covers.
    virtual void NotifyAnalytics(const ReviveChoiceInfo& info) = 0;
    virtual void OnUserClickOutside() = 0;

    /// After the ads: the run goes on with the unlocked bonus.
    void BeginRevive();
    /// Ends the run; only the first call counts.
    void Dismiss();
    /// Stops the countdown for good and hides it.
    void DisableCountdown();
    void ForceHeadlineNoHint(const std::string& text);
    template <class T>
    Shared<T> GetBonusAs() const {
        return _activeBonus.template As<T>();
    }
    const RunReviveStateInfo& StateInfo() const { return *_stateInfo; }
    const Shared<BaseActiveReviveBonus>& ActiveBonus() const { return _activeBonus; }
    bool HasBonus() const;

    Ref<SceneObject> _keysButton;
    Ref<AdsButtonWidget> _adStatusButton;

private:
    VORN_REFLECTED;
    void WaitForRewardViews();
    void Update() override;
    void RefreshKeyCount() const;
    void OfferAd();
    void StopListeningToAd();
    void HandleAdStarted();
    void HandleAdFailure();
    void HandleAdWatched();
    void ShowHint();
    Routine PlayBonusAnimation();
    void RecordChoice(ReviveChoiceType choice, bool revived);

    std::vector<Ref<SceneObject>> _timerSceneObjects; ///< Hidden with the countdown.
    Ref<Image> _timerImage;                           ///< A radial fill.
    Ref<TextLabel> _useKeysButtonText;
    Ref<TextLabel> _keyCountText;
    Ref<RichTextLocalized> _defaultHeadlineRoot;
    Ref<VORNButton> _outsideHitBox;
    Ref<BaseReviveHintDisplay> _reviveHintDisplay; ///< May be unset.
    Ref<SceneObject> _hintRoot;
    Ref<ChallengeHeaderWidget> _challengeHeader; ///< May be unset.
    Ref<BoolVariable> _reviveCountdownActive;    ///< True while the countdown runs; may be unset.
    std::vector<Ref<UIAnimation>> _bonusAnimations;
    float _bonusAnimationDelay = 0.65f; ///< Real seconds that a revive hint is shown alone first.

    Ref<ReviveSystem> _reviveSystem;
    Shared<RunReviveStateInfo> _stateInfo; ///< Set while it is shown.
    ReviveChoiceInfo _choiceInfo;
    RoutineId _waitToPlayBonusRoutine{};
    Shared<BaseActiveReviveBonus> _activeBonus;
    float _outsideClickTime = 0;    ///< Real seconds since it was shown,
    float _autoDismissTime = 0;     ///< and those of them that the countdown ran.
    float _timeToAutoDismiss = 0;   ///< Real seconds of countdown before the run ends.
    float _delayForUserDismiss = 0; ///< Real seconds before a tap beside the panel counts.
    bool _revived = false;
    bool _countdownPaused = false;    ///< An ad or a purchase is under way, or the choice is made.
    bool _waitingForAdReward = false; ///< The ad button was tapped, and its ad has not started.
    bool _dismissed = false;
    bool _countdownDisabled = false; ///< For good: the offer waits for the player now.
    bool _adUnderWay = false;        ///< Started, and neither watched nor failed yet.
    bool _adStartRaised = false;     ///< The run went to the ad's state for the ad under way.
    bool _buyingKeys = false;        ///< The missing keys are on offer.
    /// Keys were bought for this offer, and their reward screens are up: it revives once they have closed, so that the
    /// run does not go on behind them.
    Shared<RunReviveStateInfo> _reviveAfterRewardViews;
};

} // namespace VORN::Tarnox
