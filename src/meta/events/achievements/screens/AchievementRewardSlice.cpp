/*
 * Runs the reward view as a sequence of states: a press squeezes the closed bag, the release opens
 * it, and a later tap collects the achievement and closes the view. `SetState` restarts the clock
 * that the delays are compared with, and `Update` advances that clock and moves on from the timed
 * states. The tier picks the can and the texts, so these are read before the collection, which
 * raises the tier.
 */
#include "meta/events/achievements/screens/AchievementRewardSlice.h"

#include <algorithm>
#include <cmath>

#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/events/achievements/Achievement.h"
#include "meta/events/achievements/AchievementRewardStateInfo.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "meta/rewards/RewardSliceStateInfo.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/events/TrophiesModel.h"
#include "services/accounts/AuthManager.h"
#include "ui/UIManager.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

// Objects that were not assigned are skipped.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// Tiers count from 0, so 2 gives "gold"; 0 and any number outside 1 to 3 give "bronze". Collecting
// raises the tier, so the word has to be taken before that.
const char* TierWord(int tier) {
    switch (tier) {
    case 1: return "silver";
    case 2: return "gold";
    case 3: return "diamond";
    default: return "bronze";
    }
}
} // namespace

// The reward view.

void AchievementRewardSlice::SetData(const RewardSliceStateInfo& stateInfo) {
    // Here this reward only feeds the amount text. What is paid comes from the achievement itself
    // when it is collected.
    _receivedReward = stateInfo.RewardData;
}

void AchievementRewardSlice::PrepareShow() {
    BaseRewardSlice::PrepareShow();
    if (_eventLibrary && _eventLibrary->StopAllGameAudio)
        _eventLibrary->StopAllGameAudio->Raise();
    // Back is a release: like one without a touch before it, it does nothing.
    ListenToBackKey([this] { HandlePointerUp(); });
    SetActive(_rewardTextGroup, false);
    for (const auto& can : _cans)
        SetActive(can, false);
    // Without a navigation context or its info the achievement is null: the view still plays, with
    // the first can, but sets no title or tier and collects nothing.
    const auto info = NavigationContext ? NavigationContext->TryGet<AchievementRewardStateInfo>() : nullptr;
    _achievement = info ? info->Achievement : nullptr;
    if (_tapToContinueText)
        _tapToContinueText->SetKey(TapToOpenKey);
    _speed = 1;
    _spedUp = false;
    // Forgets a press from an earlier showing, so that its release cannot open this bag.
    _touched = false;
    // A can routine still waiting from the last showing would otherwise reveal a can over the
    // closed bag.
    StopRoutine(std::exchange(_canRoutine, 0));
    SetState(ScreenState::ClosedBag);
}

void AchievementRewardSlice::PrepareHide() {
    BaseRewardSlice::PrepareHide();
}

// Restarting the time here makes each delay count from the moment its state was entered. The speed
// is left alone.
void AchievementRewardSlice::SetState(ScreenState state) {
    _state = state;
    _stateTime = 0;
}

void AchievementRewardSlice::HandlePointerDown() {
    // Noted in every state, since the taps that speed up the opening and that collect also need a
    // press before their release.
    _touched = true;
    if (_state != ScreenState::ClosedBag)
        return;
    SetState(ScreenState::SqueezingBag);
    _speed = 1;
    if (_bagAnimator)
        _bagAnimator->SetTrigger(SqueezeTrigger);
    if (_onBagSqueeze)
        _onBagSqueeze->Raise();
}

// A release counts only once for each press, and what it does depends on the state. Taps that come
// too early, or while the bag is open but not yet done, are used up without effect.
void AchievementRewardSlice::HandlePointerUp() {
    if (!std::exchange(_touched, false))
        return;
    if (_state == ScreenState::ClosedBag || _state == ScreenState::SqueezingBag) {
        SetState(ScreenState::OpeningBag);
        _speed = 1;
        OpenBag();
        return;
    }
    if (_state == ScreenState::OpeningBag) {
        // The delay keeps the tap that opened the bag, or a quick second one, from boosting the
        // animation at once.
        if (_stateTime >= _speedUpDelay)
            SpeedUp();
        return;
    }
    // Two waits come before this: the open bag must first reach `Done`, and then
    // `_tapToContinueDelay` must pass within it, so hasty taps do not close the view before the
    // reward is seen.
    if (_state == ScreenState::Done && _stateTime >= _tapToContinueDelay) {
        // Only this tap collects; the achievement is looked up anew, so a rebuilt list still pays once.
        if (_achievement)
            AppManagers::Achievements().CollectAchievement(*_achievement);
        SetState(ScreenState::Exiting);
        CloseView();
    }
}

void AchievementRewardSlice::OpenBag() {
    if (_bagAnimator)
        _bagAnimator->SetTrigger(OpenTrigger);
    if (_eventLibrary && _eventLibrary->PlayBagOpenAudioEvent)
        _eventLibrary->PlayBagOpenAudioEvent->Raise();
    if (_onBagOpen)
        _onBagOpen->Raise();
    StopRoutine(_canRoutine);
    _canRoutine = StartRoutine(ShowCanLater());
}

// The wait is in real seconds, so speeding up the animators does not shorten it.
Routine AchievementRewardSlice::ShowCanLater() {
    co_await WaitRealSeconds{CanShowDelay};
    _canRoutine = 0;
    // The view may have been left during the wait, and the collection may have moved the tier on,
    // which would pick the wrong can.
    if (_state == ScreenState::Exiting)
        co_return;
    if (const Ref<SceneObject> can = CurrentCan()) {
        can->SetActive(true);
        if (const Ref<Animator> shine = can->GetComponentInChildren<Animator>())
            shine->SetTrigger(ShineFxShowTrigger);
    }
}

// The tier is limited to the last one, and null is returned when fewer cans are assigned than
// there are tiers: with three cans, tier 2 gets the third and tier 3 gets none.
Ref<SceneObject> AchievementRewardSlice::CurrentCan() const {
    const int tier = _achievement ? std::clamp(_achievement->CurrentTier, 0, Achievement::MaximumTiers - 1) : 0;
    return tier < std::ssize(_cans) ? _cans[tier] : nullptr;
}

// Works once per showing. Animators and state clock get the same factor so that they stay in step:
// at a boost of 3, the last 1.5 seconds of the opening pass in half a second.
void AchievementRewardSlice::SpeedUp() {
    if (std::exchange(_spedUp, true))
        return;
    const Ref<SceneObject> can = CurrentCan();
    for (const auto& animator : {_rootAnimator, _bagAnimator, can ? can->GetComponentInChildren<Animator>() : nullptr})
        if (animator)
            animator->Speed = _animatorBoostSpeed;
    _speed = _animatorBoostSpeed;
}

void AchievementRewardSlice::OnOpenAnimationEnded() {
    SetState(ScreenState::OpenBag);
    ShowRewardDetails();
}

// Fills in the texts before showing their group, so old or empty ones are not seen. The lambdas
// hold copies of the type and tier word and so do not depend on the achievement afterwards.
void AchievementRewardSlice::ShowRewardDetails() {
    if (_tapToContinueText)
        _tapToContinueText->SetKey(TapToContinueKey);
    if (_achievement) {
        const std::string type = _achievement->Type();
        const std::string tier = TierWord(_achievement->CurrentTier);
        if (_achievementNameText)
            _achievementNameText->SetText([type] { return LocalizationHelper::GetAchievementTitle(type); });
        if (_tierText)
            _tierText->SetText([tier] { return LocalizationHelper::GetAchievementTierName(tier); });
    }
    // A reward value of 50 reads "+50" followed by the currency's name.
    if (_amountText && _receivedReward)
        _amountText->SetText(Format("+{0} {1}", _receivedReward->Value,
                                    LocalizationHelper::GetCurrencyName(_receivedReward->GetCurrencyType())));
    SetActive(_rewardTextGroup, true);
}

// At most one change of state happens per frame. The clock uses unscaled time, so the sequence
// also runs while game time is stopped.
void AchievementRewardSlice::Update() {
    if (_state == ScreenState::None || _state == ScreenState::ClosedBag)
        return;
    // Ends the opening by time alone and returns the clock to normal speed, so a boost does not
    // shorten the waits that follow.
    if (_state == ScreenState::OpeningBag && _stateTime >= _rewardDetailsDisplayTime) {
        SetState(ScreenState::OpenBag);
        _speed = 1;
    } else if (_state == ScreenState::OpenBag && _stateTime >= _tapToContinueTextDelay) {
        if (_tapToContinueText)
            _tapToContinueText->SetKey(TapToContinueKey);
        if (_onAllowTapToContinue)
            _onAllowTapToContinue->Raise();
        SetState(ScreenState::Done);
    }
    _stateTime += Time::UnscaledDeltaTime() * _speed;
}

// Leaves without collecting, so the finished tier stays available to be collected later.
void AchievementRewardSlice::ExitView() {
    SetState(ScreenState::Exiting);
    CloseView();
}

VORN_REFLECT(AchievementRewardSlice, BaseRewardSlice) {
    FIELDS(_rootAnimator, _bagAnimator, _rewardTextGroup, _tapToContinueText, _achievementNameText, _tierText,
           _amountText, _rewardDetailsDisplayTime, _speedUpDelay, _animatorBoostSpeed, _tapToContinueTextDelay,
           _tapToContinueDelay, _onBagSqueeze, _onBagOpen, _onAllowTapToContinue, _cans);
    METHODS(HandlePointerDown, HandlePointerUp, ExitView, OnOpenAnimationEnded);
}

} // namespace VORN::Tarnox
