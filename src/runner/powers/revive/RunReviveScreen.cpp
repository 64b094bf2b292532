#include "runner/powers/revive/RunReviveScreen.h"

#include "app/AppManagers.h"
#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/economy/data/WalletModel.h"
#include "meta/store/NotEnoughCurrencySystem.h"
#include "profile/ProfileManager.h"
#include "runner/flow/CoreRunnerManager.h"
#include "runner/flow/LegacyEventLibrary.h"
#include "runner/flow/data/RunConfigurationData.h"
#include "runner/powers/revive/ReviveSystem.h"
#include "services/ads/AdPlacementsManager.h"
#include "services/ads/screens/AdsButtonWidget.h"
#include "ui/localization/LocalizationHelper.h"

namespace VORN::Tarnox {
namespace {

template <class T>
T& System() {
    return *SystemProvider::Instance()->GetSystem<T>();
}

WalletModel& Wallet() {
    return *AppManagers::Profiles().Current->Wallet;
}

} // namespace

void RunReviveScreen::PrepareShow() {
    Slice::PrepareShow();
    _stateInfo = Payload<RunReviveStateInfo>();
    const ReviveCostsData& costs = *GameDataManager::Instance().RunConfiguration()->ReviveCosts;
    _timeToAutoDismiss = costs.ReviveTime;
    _delayForUserDismiss = costs.MinTimeToDismiss;
    _outsideClickTime = _autoDismissTime = 0;
    _countdownPaused = false;
    _choiceInfo = {};
    _choiceInfo.KeyReviveOffered = _stateInfo->ReviveForKeys;
    _choiceInfo.AdReviveOffered = _stateInfo->ReviveForAds;
    _choiceInfo.BonusReviveOffered = _stateInfo->Bonus->HasBonus();

    _timerImage->SetFillAmount(1);
    _keysButton->SetActive(_stateInfo->ReviveForKeys);
    _useKeysButtonText->SetText(std::to_string(_stateInfo->KeyCost));
    RefreshKeyCount();
    Wallet().OnCurrencyUpdated.Add(this, [this](const auto&...) { RefreshKeyCount(); });
    _eventLibrary->BackHandling->AddListener(this, &RunReviveScreen::HandleOutsideClick);
    _bonusRoot->SetActive(false);
    if (_stateInfo->ReviveForAds)
        OfferAd();
    else
        _adStatusButton->Hide();
}

void RunReviveScreen::OfferAd() {
    AdsButtonWidget& button = *_adStatusButton;
    button.Initialize(AdPlacementsManager::GetAdPlacementData(AdPlacementOptionsId::ReviveWithAdsID),
                      Ads::RequestType::Single);
    button.OnAdRequestedManually.Add(this, [this] { _countdownPaused = _isWaitingForAd = true; });
    // The button may drop a tap, as when the connection goes; the screen must not wait for ever then.
    button.OnStateChanged.Add(this, [this](AdVisualState state) {
        if (state != AdVisualState::Inactive && std::exchange(_isWaitingForAd, false))
            _countdownPaused = false;
    });
    button.OnAdStarted.Add(this, [this] {
        _isWaitingForAd = false;
        _countdownPaused = true;
        _eventLibrary->PlayerStartedReviveAd->Raise();
    });
    button.OnWatchedAdSuccess.Add(this, &RunReviveScreen::HandleAdWatched);
    button.OnWatchedAdFailure.Add(this, &RunReviveScreen::HandleAdFailure);
    button.OnAdRequestFailure.Add(this, &RunReviveScreen::HandleAdFailure);

    const ActiveReviveBonus& bonus = *_stateInfo->Bonus;
    if (!bonus.HasBonus())
        return;
    _timeToAutoDismiss = bonus.Timing.ReviveTimeoutOverride;
    _delayForUserDismiss = bonus.Timing.ReviveDelayBeforeInputOverride;
    const RewardItemData& reward = *bonus.BonusDatas.front();
    _bonusIcon->SetSprite(_bonusIcons.ValueOr(reward.ID));
    _bonusName->SetText("+ " + LocalizationHelper::GetReviveBonusName(reward));
    _bonusRoot->SetActive(true);
}

void RunReviveScreen::StopListeningToAd() {
    AdsButtonWidget& button = *_adStatusButton;
    for (Event<>* event : {&button.OnAdRequestedManually, &button.OnAdStarted, &button.OnWatchedAdSuccess,
                           &button.OnWatchedAdFailure, &button.OnAdRequestFailure})
        event->RemoveAll(this);
    button.OnStateChanged.RemoveAll(this);
    _isWaitingForAd = false;
}

void RunReviveScreen::HandleAdFailure() {
    _countdownPaused = false;
    RecordChoice(AdChoice(), false);
    _eventLibrary->GameReviveAdWatchFailure->Raise();
}

void RunReviveScreen::HandleAdWatched() {
    System<ReviveSystem>().OnRevivedWithAd();
    RecordChoice(AdChoice(), true);
    _eventLibrary->GameReviveAdWatchSuccess->Raise();
}

ReviveChoiceType RunReviveScreen::AdChoice() const {
    return _stateInfo->Bonus->HasBonus() ? ReviveChoiceType::Ad_With_Bonus : ReviveChoiceType::Ad;
}

void RunReviveScreen::PrepareHide() {
    Slice::PrepareHide();
    _stateInfo = nullptr;
    StopListeningToAd();
    Wallet().OnCurrencyUpdated.RemoveAll(this);
    _eventLibrary->BackHandling->RemoveListeners(this);
}

void RunReviveScreen::Update() {
    _outsideClickTime += Time::UnscaledDeltaTime();
    if (!_stateInfo || _countdownPaused)
        return;
    if (_autoDismissTime >= _timeToAutoDismiss)
        return Dismiss();
    _timerImage->SetFillAmount(1 - _autoDismissTime / _timeToAutoDismiss);
    _autoDismissTime += Time::UnscaledDeltaTime();
}

void RunReviveScreen::RefreshKeyCount() const {
    _keyCountText->SetText(std::to_string(AppManagers::CoreRunner().GetAvailableKeysForUse()));
}

void RunReviveScreen::ReviveWithKeys() {
    if (!_stateInfo || std::exchange(_countdownPaused, true))
        return;
    CoreRunnerManager& coreRunner = AppManagers::CoreRunner();
    if (const int missing = _stateInfo->KeyCost - coreRunner.GetAvailableKeysForUse(); missing > 0) {
        return System<NotEnoughCurrencySystem>().Show(CurrencyType::Keys, missing,
                                                      {this, [this](bool bought) {
                                                           _countdownPaused = false;
                                                           System<NotEnoughCurrencySystem>().Dismiss(false);
                                                           if (bought)
                                                               ReviveWithKeys();
                                                       }});
    }
    coreRunner.ConsumeKeys(_stateInfo->KeyCost);
    coreRunner.Pause(); // Saves the run's keys as they are now, so that a crash cannot give spent ones back.
    coreRunner.ReviveWithKeys(System<ReviveSystem>().ReviveCost());
    System<ReviveSystem>().OnRevivedWithCurrency();
    RecordChoice(ReviveChoiceType::Key, true);
    _eventLibrary->PlayerStartedRevive->Raise();
}

void RunReviveScreen::HandleOutsideClick() {
    if (_stateInfo && !_countdownPaused && _outsideClickTime >= _delayForUserDismiss)
        Dismiss();
}

void RunReviveScreen::Dismiss() {
    _countdownPaused = true;
    StopListeningToAd();
    RecordChoice(ReviveChoiceType::None, false);
    _eventLibrary->PlayerQuitRun->Raise();
}

void RunReviveScreen::RecordChoice(ReviveChoiceType choice, bool revived) {
    _choiceInfo.Choice = choice;
    _choiceInfo.Revived = revived;
    _choiceInfo.ChoiceNumber = 1;
    if (const ActiveReviveBonus& bonus = *_stateInfo->Bonus; bonus.HasBonus())
        _choiceInfo.AllBonusItems = {_choiceInfo.BonusReviveId = bonus.BonusDatas.front()->ID};
    AppManagers::CoreRunner().MakeReviveChoice(_choiceInfo, revived);
}

VORN_REFLECT(RunReviveScreen, Slice) {
    FIELDS(_timerImage, _useKeysButtonText, _keyCountText, _keysButton, _adStatusButton, _bonusRoot, _bonusIcon,
           _bonusName, _bonusIcons);
    METHODS(ReviveWithKeys, HandleOutsideClick);
}

} // namespace VORN::Tarnox
