/*
 * Runs the loot box screen as a state machine: a press squeezes the closed box, the release opens
 * it, the details follow, then the continue hint, and a last tap moves on. Taps and UpdateSlice
 * share _currentState, _stateTime and _speed, so each change of state also restarts the clock.
 * ProcessLootBox resets all of this for each box, whether it came with the screen's data or from
 * the wallet's queue. EndFlow then shows the next queued box or closes the screen, and token
 * rewards may take a detour through a character screen first.
 */
#include "meta/menus/rewards/OpenLootboxSlice.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "core/Routine.h"
#include "core/Time.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/signals/EventChannel.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/menus/rewards/MenuLootboxController.h"
#include "meta/rewards/LootTableContentPopupStateInfo.h"
#include "meta/rewards/OpenLootboxStateInfo.h"
#include "meta/rewards/RewardSliceStateInfo.h"
#include "meta/rewards/RewardViewSystem.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/economy/LootBoxData.h"
#include "records/economy/LootBoxDataCollection.h"
#include "records/economy/LootTableData.h"
#include "records/economy/WalletModel.h"
#include "records/events/CharacterHuntModel.h"
#include "records/store/BoxOpenedEventChannel.h"
#include "records/store/BoxOpenedEventData.h"
#include "ui/UIHelper.h"
#include "ui/UIManager.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

void OpenLootboxSlice::PrepareShow() {
    RewardSlice::PrepareShow();
    ListenToBackKey([this] { OnTapPointerUp(); });
    if (_eventLibrary && _eventLibrary->OnRewardMultiplier) {
        // Taken off first, so that a repeated show leaves one listener and not two.
        _eventLibrary->OnRewardMultiplier->RemoveListeners(this);
        _eventLibrary->OnRewardMultiplier->AddListener(this, &OpenLootboxSlice::HandleRewardMultiplied);
    }
    if (const auto open = Payload<OpenLootboxStateInfo>())
        _goThroughQueue = open->GoThroughQueue;
    if (_multipliedRewardStars)
        _multipliedRewardStars->SetActive(false);
}

void OpenLootboxSlice::PrepareHide() {
    RewardSlice::PrepareHide();
    if (_eventLibrary && _eventLibrary->OnRewardMultiplier)
        _eventLibrary->OnRewardMultiplier->RemoveListeners(this);
}

void OpenLootboxSlice::SetData(const RewardSliceStateInfo& stateInfo) {
    const auto boxes = GameDataManager::Instance().LootBoxes();
    const std::string id = stateInfo.RewardData ? stateInfo.RewardData->ID : std::string();
    _lootBoxData = boxes ? boxes->GetLootBoxData(id) : nullptr;
    if (!_lootBoxData)
        AppLegacyLoggers::Instance().UI.Error("No loot box data found for " + id + ".");
    // The first box of a batch comes through here. Taken as won by default, a character hunt's box would leave its
    // name pending, and every later box of the hunt would name the one before its own.
    _lootBoxDataOrigin = stateInfo.RewardData ? stateInfo.RewardData->RewardOrigin : RewardOrigin::Default;
    ProcessLootBox();
}

// The way in for every box after the first. ShowNextLootboxOrExit has already dropped boxes
// without data, so no error is logged here.
void OpenLootboxSlice::SetLootBoxData(const PendingLootboxItem& lootBox) {
    const auto boxes = GameDataManager::Instance().LootBoxes();
    _lootBoxData = boxes ? boxes->GetLootBoxData(lootBox.LootboxID) : nullptr;
    _lootBoxDataOrigin = lootBox.Origin;
    ProcessLootBox();
}

void OpenLootboxSlice::DestroyBoxModel() {
    if (_lootboxInstance)
        Destroy(&_lootboxInstance->Owner());
    _lootboxInstance = nullptr;
}

// Enters OpenBox with a fresh clock, so UpdateSlice still brings up the continue hint after its
// usual delay and the player can leave a screen that has nothing to show.
void OpenLootboxSlice::SkipToContinue() {
    _currentState = ScreenState::OpenBox;
    _stateTime = 0;
    _speed = 1;
}

void OpenLootboxSlice::ProcessLootBox() {
    _lootboxReward = nullptr;
    _rewardCurrencyType = CurrencyType::None;
    // An unknown box can't be opened, so the old model goes and the screen heads for the continue
    // hint.
    if (!_lootBoxData) {
        DestroyBoxModel();
        PrepareForShowingReward();
        SkipToContinue();
        return;
    }
    // A press begun on the previous box must not open this one when it is released.
    _hasTouch = false;
    _currentState = ScreenState::ClosedBox;
    _stateTime = 0;
    // A boost from the previous box would otherwise run this one's clock too fast.
    _speed = 1;
    DestroyBoxModel();
    PrepareForShowingReward();
    ShowCharacterHuntLine();

    const Ref<SceneObject> model =
        _itemVisualsSystem ? _itemVisualsSystem->GetLootBoxMenuModel(_lootBoxData->VisualId) : nullptr;
    if (model && _lootboxRoot) {
        const Ref<SceneObject> instance = Instantiate(model.Get(), _lootboxRoot.Get());
        instance->SetLayerRecursively(_lootboxRoot->Owner().Layer());
        _lootboxInstance = instance->GetComponentInChildren<MenuLootboxController>();
        // Only the controller is remembered, so a model without one could not be found again by
        // DestroyBoxModel; it is removed at once.
        if (!_lootboxInstance)
            Destroy(instance.Get());
    }
    if (_lootBoxStars)
        _lootBoxStars->SetActive(_lootboxInstance && _lootboxInstance->HasStars());
    SetHint(TapToOpenKey);
}

void OpenLootboxSlice::ShowCharacterHuntLine() {
    if (!_characterEventWidget)
        return;
    // Hidden first, so each early return below leaves no line from the box before.
    _characterEventWidget->Owner().SetActive(false);
    if (_lootBoxDataOrigin != RewardOrigin::ZodovEzuzavo)
        return;
    const auto hunt = AppManagers::Profiles().Current->CharacterHunt;
    // -1 stands for no pending character, also when the profile has no hunt.
    const int index = hunt ? hunt->PeekNextPendingCharacterReward() : -1;
    const std::vector<std::string>& names = AppManagers::CharacterHunt().GetCharacterSet();
    if (names.empty() || index < 0)
        return;
    // Claimed only after the index has been peeked and found usable; the index read above stays
    // the one for this box.
    AppManagers::CharacterHunt().HandleCharacterHuntRewardClaimed();
    // An index past the end gives an empty name, for which the widget shows its fallback title.
    // With five names, 4 is the last that finds one and 5 falls back.
    const std::string name =
        index < std::ssize(names) ? LocalizationHelper::GetCharacterName(names[static_cast<size_t>(index)]) : "";
    _characterEventWidget->Owner().SetActive(true);
    _characterEventWidget->Populate(name, index);
}

// The text function keeps the pointer and not a copy, so the key must outlive the text: pass a
// constant.
void OpenLootboxSlice::SetHint(const char* key) {
    if (_tapToContinueText)
        _tapToContinueText->SetText([key] { return AppManagers::Localization().GetString(key); });
}

void OpenLootboxSlice::OnTapPointerDown() {
    // Noted in every state, since the release that closes the screen needs its own press as well.
    _hasTouch = true;
    if (_currentState != ScreenState::ClosedBox)
        return;
    _stateTime = 0;
    _speed = 1;
    SqueezeBox();
    _currentState = ScreenState::SqueezingBox;
}

void OpenLootboxSlice::OnTapPointerUp() {
    // A release counts once, and only after a press on the current box or its reward.
    if (!_hasTouch)
        return;
    _hasTouch = false;
    switch (_currentState) {
    case ScreenState::ClosedBox:
    case ScreenState::SqueezingBox:
        _stateTime = 0;
        _speed = 1;
        // Set before OpenBox, because HandleBoxOpened may answer within that call and move on to
        // the OpenBox state when nothing came out. Set afterwards, it would overwrite that step.
        _currentState = ScreenState::OpeningBox;
        OpenBox();
        // The state is checked again for the same reason. The clock has just been reset, so a
        // delay of 0 hurries the reward at once, while a longer one leaves that to a later tap.
        if (_currentState == ScreenState::OpeningBox && _stateTime >= _speedUpDelay)
            SpeedUp();
        break;
    case ScreenState::OpeningBox:
        if (_stateTime >= _speedUpDelay)
            SpeedUp();
        break;
    case ScreenState::Done:
        // The clock restarted when the hint appeared, so a tap meant to hurry the box doesn't also
        // dismiss its reward.
        if (_stateTime < _tapToContinueDelay)
            break;
        _onContinue.Raise();
        if (Currency::IsTokenType(_rewardCurrencyType)) {
            // Set before the call, so that the state chosen by an immediate answer stands. Until
            // the answer comes, further taps do nothing.
            _currentState = ScreenState::ShowingAdditionalReward;
            AppManagers::Characters().TryUnlockTokenCharacter(_rewardCurrencyType,
                                                              {this, &OpenLootboxSlice::HandleCharacterUnlocked});
        } else {
            EndFlow();
        }
        break;
    default: break;
    }
}

void OpenLootboxSlice::SqueezeBox() {
    if (_lootboxInstance)
        _lootboxInstance->SqueezeBox();
    // Raised even when the box has no model, so listeners still hear of the squeeze.
    _onLootboxSqueeze.Raise();
}

void OpenLootboxSlice::OpenBox() {
    // Opening takes the head of the wallet's queue, whichever box is on show; an empty queue opens nothing.
    AppManagers::Rewards().OpenQueuedLootbox({this, &OpenLootboxSlice::HandleBoxOpened});
}

// Answers OpenBox. Only the first reward is put on show, and BoxOpenedEvent is raised only when a
// box was really taken, while the opening sound and _onLootboxOpen come either way.
void OpenLootboxSlice::HandleBoxOpened(const Shared<PendingLootboxItem>& openedLootbox, const RewardList& rewards) {
    if (openedLootbox && _eventLibrary && _eventLibrary->BoxOpenedEvent)
        _eventLibrary->BoxOpenedEvent->Raise({openedLootbox->LootboxID, openedLootbox->AnalyticsOrigin});
    _lootboxReward = rewards.empty() ? nullptr : rewards.front();
    _rewardCurrencyType = _lootboxReward ? _lootboxReward->GetCurrencyType() : CurrencyType::None;
    if (_lootboxReward) {
        if (const Ref<SceneObject> model = CreateRewardModel(*_lootboxReward)) {
            model->GetTransform().SetLocalPosition(Vec3(0));
            _currentAnimator = model->GetComponentInChildren<Animator>();
        } else {
            // Cleared, or a later tap would speed up the animator of an earlier reward.
            _currentAnimator = nullptr;
        }
        OnRewardDisplayed();
    }
    if (_lootboxInstance)
        _lootboxInstance->OpenBox();
    if (_eventLibrary && _eventLibrary->PlayBagOpenAudioEvent)
        _eventLibrary->PlayBagOpenAudioEvent->Raise();
    _onLootboxOpen.Raise();
    if (_characterEventWidget)
        _characterEventWidget->Owner().SetActive(false);
    // Nothing came out: go straight to the continue hint.
    if (!_lootboxReward)
        SkipToContinue();
}

// Speeds up the model and the screen's clock together, so the details keep pace with the
// animation: at a boost of 3, a remaining 0.9 s passes in 0.3 s. Without an animator both stay at
// their normal rate.
void OpenLootboxSlice::SpeedUp() {
    if (!_currentAnimator)
        return;
    _currentAnimator->Speed = _animatorBoostSpeed;
    _speed = _animatorBoostSpeed;
}

// Advances the clock on real time, so a paused or slowed game doesn't hold up the box.
void OpenLootboxSlice::UpdateSlice() {
    RewardSlice::UpdateSlice();
    const float dt = Time::UnscaledDeltaTime();
    switch (_currentState) {
    // A closed box waits for a press, however long that takes.
    case ScreenState::ClosedBox: return;
    case ScreenState::OpeningBox:
        if (_stateTime < _rewardDetailsDisplayTime) {
            _stateTime += dt * _speed;
            return;
        }
        if (_lootboxReward)
            DisplayRewardDetails(_lootboxReward);
        // The boost ends here: the wait for the continue hint runs at normal speed again.
        _currentState = ScreenState::OpenBox;
        _stateTime = 0;
        _speed = 1;
        // The next state is checked in the same frame, so with a text delay of 0 the hint comes
        // together with the details.
        [[fallthrough]];
    case ScreenState::OpenBox:
        if (_stateTime >= _tapToContinueTextDelay) {
            SetHint(TapToContinueKey);
            _onAllowTapToContinue.Raise();
            _currentState = ScreenState::Done;
            _stateTime = 0;
        }
        _stateTime += dt * _speed;
        return;
    // Nothing happens by itself in the other states, but Done needs the running clock for its tap
    // delay.
    default: _stateTime += dt * _speed; return;
    }
}

void OpenLootboxSlice::EndFlow() {
    if (_goThroughQueue) {
        ShowNextLootboxOrExit();
        return;
    }
    ExitView();
}

void OpenLootboxSlice::ShowNextLootboxOrExit() {
    const auto boxes = GameDataManager::Instance().LootBoxes();
    WalletModel& wallet = *AppManagers::Profiles().Current->Wallet;
    // Peeking leaves the box in the wallet. It comes off when the player opens it, so a box shown
    // but not opened stays queued.
    Shared<PendingLootboxItem> next = RewardsManager::PeekNextLootBoxInQueue();
    // A box that the game data no longer knows would stay first for good: it goes, so the player can go on.
    while (next && !(boxes && boxes->GetLootBoxData(next->LootboxID))) {
        AppLegacyLoggers::Instance().UI.Error("No loot box data found for " + next->LootboxID + ". Dropping it.");
        // Each pass removes the head, so the loop ends at a known box or an empty queue.
        wallet.DequeueLootBox();
        next = RewardsManager::PeekNextLootBoxInQueue();
    }
    if (!next) {
        ExitView();
        return;
    }
    _currentState = ScreenState::ClosedBox;
    CloseRewardDetails();
    if (_lootboxInstance)
        _lootboxInstance->OverrideOnSpeedup();
    SetLootBoxData(*next);
    _onShowNextLootbox.Raise();
}

void OpenLootboxSlice::ExitView() {
    // In this state taps have no effect while the view closes.
    _currentState = ScreenState::Exiting;
    CloseRewardDetails();
    CloseView();
}

void OpenLootboxSlice::HandleCharacterUnlocked(const CharacterOutfitIdentifier& characterOutfit) {
    // No character was bought, so the flow goes on as after any other reward.
    if (characterOutfit == CharacterOutfitIdentifier::None) {
        EndFlow();
        return;
    }
    std::string nextView = _stateInfo ? _stateInfo->NextView : std::string();
    if (_goThroughQueue && !RewardsManager::PeekNextLootBoxInQueue())
        nextView.clear();
    const auto systems = SystemProvider::Instance();
    const auto views = systems ? systems->GetSystem<RewardViewSystem>() : nullptr;
    const auto context = views
                             ? views->ShowRewardView(RewardItemData(RewardType::Character, characterOutfit.ToString()),
                                                     RewardPlacement::OpenLootbox, nextView)
                             : nullptr;
    // Without a character screen nothing would come back to this one.
    if (!context)
        EndFlow();
}

void OpenLootboxSlice::UpdateContext() {
    // The character screen has gone back to this one.
    Slice::UpdateContext();
    // Other context updates must not end the flow; only the return from a character screen does.
    if (_currentState == ScreenState::ShowingAdditionalReward)
        StartRoutine(EndFlowWhenReady());
}

Routine OpenLootboxSlice::EndFlowWhenReady() {
    // EndFlow may close this view, so it waits until navigation accepts a new request.
    co_await WaitFor{[] { return UIManager::Navigation().IsReadyForNavigation(); }};
    EndFlow();
}

void OpenLootboxSlice::HandleRewardMultiplied() {
    if (_multipliedRewardStars)
        _multipliedRewardStars->SetActive(true);
    // Once per showing is enough: the stars stay lit, and PrepareShow hides them and listens
    // again.
    if (_eventLibrary && _eventLibrary->OnRewardMultiplier)
        _eventLibrary->OnRewardMultiplier->RemoveListeners(this);
}

// The popup is given the data of the box now on show; without such data the button does nothing.
void OpenLootboxSlice::OnPrizesButtonClicked() {
    if (!_lootBoxData)
        return;
    const auto info = New<LootTableContentPopupStateInfo>();
    info->LootBoxData = _lootBoxData;
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiLootBoxContentPopupView, info);
}
VORN_REFLECT(PressArea, Component) {
    FIELDS(_onPointerDown, _onPointerUp);
}
VORN_REFLECT(OpenLootboxSlice, RewardSlice) {
    FIELDS(_lootboxRoot, _tapToContinueText, _characterEventWidget, _lootBoxStars, _multipliedRewardStars,
           _rewardDetailsDisplayTime, _speedUpDelay, _animatorBoostSpeed, _tapToContinueTextDelay, _tapToContinueDelay,
           _onLootboxSqueeze, _onLootboxOpen, _onAllowTapToContinue, _onShowNextLootbox, _onContinue);
    METHODS(OnTapPointerDown, OnTapPointerUp, OnPrizesButtonClicked, ExitView);
}

} // namespace VORN::Tarnox
