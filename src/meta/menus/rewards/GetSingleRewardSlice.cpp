/*
 * Shows one reward in timed steps kept in _rewardState. SetRewardData restarts the clock and the
 * click delay, after which the state goes from Default to Showing; the details then come by timer
 * or by tap, and after the dismiss delay the state becomes Shown. UpdateSlice drives the timed
 * steps and OnTapToContinue the tapped ones, both meeting in DisplayReward. With the default
 * delays and no tap, taps count from 0.5 s, the details appear at 1.0 s and a tap can close from
 * 1.3 s.
 */
#include "meta/menus/rewards/GetSingleRewardSlice.h"

#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/animation/Animator.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/signals/EventChannel.h"
#include "meta/crew/CharactersManager.h"
#include "meta/rewards/RewardSliceStateInfo.h"
#include "meta/rewards/RewardViewSystem.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/economy/RewardItemData.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void GetSingleRewardSlice::PrepareShow() {
    RewardSlice::PrepareShow();
    // Opened without a reward, it shows none, and a tap after the click delay closes it.
    if (!Payload<RewardSliceStateInfo>())
        SetRewardData(nullptr);
    ListenToBackKey([this] { OnTapToContinue(); });
    if (_okButton) {
        // Removed first, so that showing the screen again doesn't add a second handler and count
        // one tap twice.
        _okButton->OnClick.RemoveAll(this);
        _okButton->OnClick.Add(this, &GetSingleRewardSlice::OnTapToContinue);
    }
}

void GetSingleRewardSlice::PrepareHide() {
    RewardSlice::PrepareHide();
    if (_okButton)
        _okButton->OnClick.RemoveAll(this);
}

void GetSingleRewardSlice::SetData(const RewardSliceStateInfo& stateInfo) {
    SetRewardData(stateInfo.RewardData);
}

void GetSingleRewardSlice::SetRewardData(const Shared<RewardItemData>& reward) {
    _reward = reward;
    _rewardState = RewardState::Default;
    _time = 0;
    _detailsTime.reset();
    // A click delay still running for an earlier reward would otherwise end early for this one and
    // let taps through too soon.
    StopRoutine(_activateClickRoutine);
    _activateClickRoutine = StartRoutine(ActivateClick());
    PrepareForShowingReward();
    // The reward is in the wallet by the time its screen opens.
    if (reward)
        HoldBalancesBefore(*reward);
    const Ref<SceneObject> model = reward ? CreateRewardModel(*reward) : nullptr;
    _currentAnimator = model ? model->GetComponentInChildren<Animator>() : nullptr;
    OnRewardDisplayed();
}

void GetSingleRewardSlice::UpdateSlice() {
    RewardSlice::UpdateSlice();
    // Without a reward no clock runs; ActivateClick alone moves the state on.
    if (!_reward)
        return;
    _time += Time::UnscaledDeltaTime();
    // Only Showing passes, so the details wait for the click delay even when their own time is
    // shorter.
    if (_rewardState == RewardState::Showing && _time >= _rewardDetailsDisplayTime)
        DisplayReward();
    // Counted from the moment the details appeared: a tap at 0.6 s makes the screen closable at
    // 0.9 s.
    if (_detailsTime && _rewardState != RewardState::Shown && _rewardState != RewardState::Default &&
        _time >= *_detailsTime + _dismissDelay)
        _rewardState = RewardState::Shown;
}

Routine GetSingleRewardSlice::ActivateClick() {
    co_await WaitRealSeconds{_clickDelay};
    _activateClickRoutine = 0;
    // With no reward there are no details to wait for, so the state goes straight to Shown.
    if (_rewardState == RewardState::Default)
        _rewardState = _reward ? RewardState::Showing : RewardState::Shown;
}

// Taps in Default and SpeedUp fall through to nothing, so a hasty double tap can't close the
// screen before the details have stood for the dismiss delay.
void GetSingleRewardSlice::OnTapToContinue() {
    switch (_rewardState) {
    case RewardState::Showing:
        _onContinue.Raise();
        SpeedUp();
        DisplayReward();
        break;
    case RewardState::Shown: {
        _onContinue.Raise();
        const CurrencyType currency = _reward ? _reward->GetCurrencyType() : CurrencyType::None;
        if (Currency::IsTokenType(currency)) {
            AppManagers::Characters().TryUnlockTokenCharacter(currency,
                                                              {this, &GetSingleRewardSlice::HandleCharacterUnlocked});
            // The view stays open here; HandleCharacterUnlocked closes it, whether or not a
            // character was bought.
            return;
        }
        ExitView();
        break;
    }
    default: break;
    }
}

void GetSingleRewardSlice::SpeedUp() {
    if (_currentAnimator)
        _currentAnimator->Speed = _animatorBoostSpeed;
    _rewardState = RewardState::SpeedUp;
}

void GetSingleRewardSlice::DisplayReward() {
    // The timer and a tap may both ask: the details, their sound and what they record come once for each reward.
    if (_rewardState == RewardState::Shown || _detailsTime)
        return;
    _detailsTime = _time;
    if (_eventLibrary && _eventLibrary->PlayBagOpenAudioEvent)
        _eventLibrary->PlayBagOpenAudioEvent->Raise();
    if (_reward)
        DisplayRewardDetails(_reward);
}

void GetSingleRewardSlice::ExitView() {
    // Left running, the delay would move the closed screen out of Default again.
    StopRoutine(_activateClickRoutine);
    _activateClickRoutine = 0;
    CloseRewardDetails();
    _rewardState = RewardState::Default;
    _reward = nullptr;
    CloseView();
}

void GetSingleRewardSlice::HandleCharacterUnlocked(const CharacterOutfitIdentifier& characterOutfit) {
    // Read before ExitView, so that closing can't affect it.
    const std::string nextView = _stateInfo ? _stateInfo->NextView : std::string();
    ExitView();
    if (characterOutfit == CharacterOutfitIdentifier::None)
        return;
    const auto systems = SystemProvider::Instance();
    if (const auto views = systems ? systems->GetSystem<RewardViewSystem>() : nullptr)
        views->QueueRewardView(RewardItemData(RewardType::Character, characterOutfit.ToString()),
                               RewardPlacement::CharacterTokenPurchase, nextView);
}

VORN_REFLECT(GetSingleRewardSlice, RewardSlice) {
    FIELDS(_rewardDetailsDisplayTime, _clickDelay, _dismissDelay, _animatorBoostSpeed, _okButton, _onContinue);
    METHODS(OnTapToContinue, ExitView);
}

} // namespace VORN::Tarnox
