/*
 * Implements the shared rewarded popup and four kinds of it: offline coins, a timed pair of
 * rewards, a gift box and a trial character. PrepareShow accepts a payload of the right kind and
 * calls InitializeRewardedPopup, where each kind prepares its reward. A watched video reaches
 * HandleOnWatchedAdSuccess, which pays and closes, except in the trial, where it starts a short
 * wait that UpdateSlice ends by closing and requesting a run. A trial also leaves a mark in the
 * profile, and the next opening of that popup offers the character for sale instead. _closing
 * guards these paths against a second ending.
 */
#include "meta/store/screens/RewardedPopupSlices.h"

#include "content/assets/AssetLoaderGroup.h"
#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/random/VornRandom.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/display/HoverboardLoader.h"
#include "meta/crew/display/OutfitConfigs.h"
#include "meta/economy/EconomyEvents.h"
#include "meta/economy/RewardedPopupConditions.h"
#include "meta/economy/RewardedPopupStateInfo.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/store/widgets/MeshPreviewController.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/crew/ItemIdentifiers.h"
#include "records/economy/LootTableData.h"
#include "records/economy/ProductData.h"
#include "records/economy/RewardedPopupModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/time/AppTime.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/events/AppEvents.h"
#include "ui/UIManager.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/Localized.h"

namespace VORN::Tarnox {

namespace {

// Callers must allow for null, when there is no provider or no view system. Payment does not
// depend on it.
Ref<RewardViewSystem> RewardViews() {
    const auto systems = SystemProvider::Instance();
    return systems ? systems->GetSystem<RewardViewSystem>() : nullptr;
}

} // namespace

// ---- the base

void RewardedPopupSlice::PrepareShow() {
    Slice::PrepareShow();
    // The same screen object can be shown again, so the flags of the last showing are cleared
    // before anything reads them.
    _closing = false;
    _leaveWhenShown = false;
    const auto info = Payload<RewardedPopupStateInfo>();
    // Accepts runs before the payload is stored, which is why the derived screens can dereference
    // the result of Popup without a check.
    if (!info || !info->RewardedPopupData || !Accepts(*info->RewardedPopupData)) {
        AppLegacyLoggers::Instance().UI.Warning("[RewardedPopupSlice] Opened popup slice without providing state info. "
                                                "Please use the RewardedPopupsHelper.");
        // It leaves once it is shown: a view that goes back while it opens would be left half open.
        _rewardedPopupData = nullptr;
        _leaveWhenShown = true;
        return;
    }
    _rewardedPopupData = info->RewardedPopupData;
    _parentViewConfig = info->ParentViewConfig;
    _resultCallback = info->ResultCallback;
    InitializeRewardedPopup();
}

void RewardedPopupSlice::UpdateSlice() {
    Slice::UpdateSlice();
    if (_leaveWhenShown && UIManager::Navigation().IsReadyForNavigation()) {
        _leaveWhenShown = false;
        UIManager::Navigation().GoBack();
    }
}

void RewardedPopupSlice::InitializeRewardedPopup() {
    if (!_adsButtonWidget)
        return;
    _adsButtonWidget->OnWatchedAdSuccess.RemoveAll(this);
    _adsButtonWidget->OnWatchedAdFailure.RemoveAll(this);
    _adsButtonWidget->OnAdRequestFailure.RemoveAll(this);
    _adsButtonWidget->OnAdRequestedManually.RemoveAll(this);
    // The lambdas call virtual methods, so one wiring serves the derived screens. Both kinds of
    // failure share a handler, which for timed riches restarts the countdown.
    _adsButtonWidget->OnWatchedAdSuccess.Add(this, [this] { HandleOnWatchedAdSuccess(); });
    _adsButtonWidget->OnWatchedAdFailure.Add(this, [this] { HandleOnWatchedAdFailure(); });
    _adsButtonWidget->OnAdRequestFailure.Add(this, [this] { HandleOnWatchedAdFailure(); });
    _adsButtonWidget->OnAdRequestedManually.Add(this, [this] { HandleOnAdButtonClicked(); });
    _adsButtonWidget->Initialize(AdPlacementsManager::GetAdPlacementByPlacementId(_rewardedPopupData->AdPlacementID),
                                 Ads::RequestType::Single);
}

void RewardedPopupSlice::HandleOnClosePopup() {
    if (!_rewardedPopupData || _closing)
        return;
    NotifyPopupClosed(PopupClosedEvent::ActionDismiss);
    ClosePopup();
}

void RewardedPopupSlice::ClosePopup() {
    if (_closing)
        return;
    // Marks the end before handlers are removed and navigation starts, so a handler reached from
    // here sees the popup as ended.
    _closing = true;
    if (_adsButtonWidget) {
        _adsButtonWidget->OnWatchedAdSuccess.RemoveAll(this);
        _adsButtonWidget->OnWatchedAdFailure.RemoveAll(this);
        _adsButtonWidget->OnAdRequestFailure.RemoveAll(this);
        _adsButtonWidget->OnAdRequestedManually.RemoveAll(this);
    }
    UIManager::Navigation().GoBack();
}

void RewardedPopupSlice::NotifyPopupClosed(std::string_view action) {
    AppManagers::Analytics().LogEvent(_popupClosedEvent.Configure(_rewardedPopupData->ID, _parentViewConfig, action));
}

void RewardedPopupSlice::GiveRewardAndClosePopup(const RewardItemData& reward, RewardOrigin origin) {
    // This is the virtual ClosePopup, so a screen's own closing work, such as the offline earnings
    // date reset, is done before the wallet changes.
    ClosePopup();
    AppManagers::Rewards().AddRewardToWallet(New<RewardItemData>(reward), origin, false);
    if (const auto views = RewardViews())
        views->ShowRewardView(reward, RewardPlacement::Default);
}

void RewardedPopupSlice::GiveRewardsAndClosePopup(const RewardList& rewards, RewardOrigin origin) {
    ClosePopup();
    AppManagers::Rewards().AddRewardsToWallet(rewards, origin);
    if (const auto views = RewardViews())
        views->ShowMultipleRewardViews(rewards, RewardPlacement::Default);
}

// ---- offline earnings

bool OfflineEarningsRewardedPopupSlice::Accepts(const RewardedPopupData& data) const {
    return dynamic_cast<const OfflineEarningsRewardedPopupData*>(&data);
}

void OfflineEarningsRewardedPopupSlice::InitializeRewardedPopup() {
    RewardedPopupSlice::InitializeRewardedPopup();
    const auto& popup = *Popup<OfflineEarningsRewardedPopupData>();
    _reward = RewardItemData(RewardType::Currency, "Coins",
                             popup.GetCoinsEarned(CustomPopupRequirementOfflineEarnings::HoursSinceLast()));
    const int coins = _reward.Value;
    const int multiplier = popup.Multiplier;
    if (_coinText)
        _coinText->SetText([coins] { return LocalizationExtensions::ToFormattedNumber(coins); });
    if (_multiplerText)
        _multiplerText->SetText([multiplier] {
            return AppManagers::Localization().FormatString("ui.rewardDetails.multiplier", multiplier);
        });
    // For 200 coins and a multiplier of 2 the button names 400, which is what the watched video
    // pays.
    if (_adButtonText)
        _adButtonText->SetText([amount = coins * multiplier] {
            return AppManagers::Localization().FormatString("ui.rewardDetails.getHighMultiplier",
                                                            LocalizationExtensions::ToFormattedNumber(amount));
        });
}

void OfflineEarningsRewardedPopupSlice::HandleOnClaimRewards() {
    if (!_rewardedPopupData || _closing)
        return;
    NotifyPopupClosed(PopupClosedEvent::ActionClaim);
    GiveRewardAndClosePopup(_reward, RewardOrigin::OfflineEarnings);
}

void OfflineEarningsRewardedPopupSlice::HandleOnWatchedAdSuccess() {
    if (_closing)
        return;
    // Changes _reward itself. The _closing check keeps a repeated success from multiplying it
    // again.
    _reward.Value *= Popup<OfflineEarningsRewardedPopupData>()->Multiplier;
    NotifyPopupClosed(PopupClosedEvent::ActionDoubleUp);
    GiveRewardAndClosePopup(_reward, RewardOrigin::RewardedVideo);
}

void OfflineEarningsRewardedPopupSlice::ClosePopup() {
    // Tested before the base sets _closing, so the date is reset once per popup, whether it was
    // claimed or dismissed.
    if (!_closing)
        AppManagers::Profiles().Current->RewardedPopups->ResetOfflineEarningsDate(AppCore::Time().ClientTime());
    RewardedPopupSlice::ClosePopup();
}

// ---- timed riches

bool TimedRichesRewardedPopupSlice::Accepts(const RewardedPopupData& data) const {
    return dynamic_cast<const TimedRichesRewardedPopupData*>(&data);
}

void TimedRichesRewardedPopupSlice::InitializeRewardedPopup() {
    RewardedPopupSlice::InitializeRewardedPopup();
    const auto& popup = *Popup<TimedRichesRewardedPopupData>();
    _timer = popup.Countdown;
    _timerPaused = false;
    // Rewards are drawn at opening, so the ones shown are the ones paid. A missing table or an
    // empty draw is skipped and the list closes up: if the first table gives nothing, the second
    // table's reward becomes entry 0 and appears in the first widget.
    _rewards.clear();
    for (const Shared<LootTableData>& table : {popup.LootTableFirstReward(), popup.LootTableSecondReward()})
        if (const auto reward = table ? RewardsManager::GetRewardItemFromLootTable(table, -1) : nullptr)
            _rewards.push_back(reward);
    if (_firstRewardWidget && !_rewards.empty())
        _firstRewardWidget->SetData(*_rewards[0]);
    if (_secondRewardWidget && _rewards.size() > 1)
        _secondRewardWidget->SetData(*_rewards[1]);
}

void TimedRichesRewardedPopupSlice::UpdateSlice() {
    RewardedPopupSlice::UpdateSlice();
    // A pressed video button stops the countdown, so the popup cannot time out while the player
    // watches.
    if (!_rewardedPopupData || _closing || _timerPaused)
        return;
    const float countdown = Popup<TimedRichesRewardedPopupData>()->Countdown;
    _timer -= Time::UnscaledDeltaTime();
    // The image shows the share of time left: 7.5 seconds of 10 gives 0.75. A countdown of zero
    // would divide by zero, so it shows empty, and the popup times out on its first unpaused
    // update.
    if (_timerImage)
        _timerImage->SetFillAmount(countdown > 0 ? _timer / countdown : 0);
    if (_timer > 0)
        return;
    NotifyPopupClosed(PopupClosedEvent::ActionTimedOut);
    ClosePopup();
}

void TimedRichesRewardedPopupSlice::HandleOnAdButtonClicked() {
    // Success needs no matching resume, since it closes the popup; a failed request or video does,
    // in HandleOnWatchedAdFailure, and the countdown goes on from where it stopped.
    _timerPaused = true;
}

void TimedRichesRewardedPopupSlice::HandleOnWatchedAdFailure() {
    _timerPaused = false;
}

void TimedRichesRewardedPopupSlice::HandleOnWatchedAdSuccess() {
    if (_closing)
        return;
    NotifyPopupClosed(PopupClosedEvent::ActionClaim);
    GiveRewardsAndClosePopup(_rewards, RewardOrigin::RewardedVideo);
}

// ---- surprise gift

bool SurpriseGiftRewardedPopupSlice::Accepts(const RewardedPopupData& data) const {
    return dynamic_cast<const SurpriseGiftRewardedPopupData*>(&data);
}

void SurpriseGiftRewardedPopupSlice::InitializeRewardedPopup() {
    RewardedPopupSlice::InitializeRewardedPopup();
    const Shared<LootBoxData> box = Popup<SurpriseGiftRewardedPopupData>()->LootBoxData();
    // Without a box the ID stays empty, and HandleOnWatchedAdSuccess reads that as nothing to
    // give.
    _reward = RewardItemData(RewardType::LootBox, box ? box->ID : std::string(), 1);
    if (!box)
        return;
    if (_lootboxImage)
        if (const auto visuals = SystemProvider::Instance()->GetSystem<UIItemVisualsSystem>())
            _lootboxImage->SetSprite(visuals->GetLootBoxIcon(box->VisualId));
    // The box name is a text key: it is looked up when the function runs and then placed in the
    // header's own text.
    if (_headerText)
        _headerText->SetText([name = box->Name] {
            return AppManagers::Localization().FormatString(HeaderTextKey, AppManagers::Localization().GetString(name));
        });
}

void SurpriseGiftRewardedPopupSlice::HandleOnWatchedAdSuccess() {
    if (_closing || _reward.ID.empty())
        return;
    NotifyPopupClosed(PopupClosedEvent::ActionClaim);
    GiveRewardAndClosePopup(_reward, RewardOrigin::SurpriseGift);
}

// ---- try an item

bool TryItemRewardedPopupSlice::Accepts(const RewardedPopupData& data) const {
    return dynamic_cast<const TryItemPopupData*>(&data);
}

void TryItemRewardedPopupSlice::InitializeRewardedPopup() {
    RewardedPopupSlice::InitializeRewardedPopup();
    _waitingToStart = false;
    _waitingTimer = 0;
    _didAccept = false;
    _contentShown = false;
    _reward = nullptr;
    // An earlier showing's loader is dropped along with its handlers, so a late result cannot
    // change this showing.
    ReleaseAssets();
    for (const Ref<SceneObject>& part : {_loadingContent, _loadingAds})
        if (part)
            part->SetActive(true);
    for (const Ref<SceneObject>& part : {_contentRoot, _purchaseRoot, _failedState})
        if (part)
            part->SetActive(false);
    // Hidden until ShowContent, so no video can be started for a character whose assets are not
    // loaded.
    if (_adsButtonWidget)
        _adsButtonWidget->Owner().SetActive(false);

    const TryItemPopupData& popup = *Popup<TryItemPopupData>();
    RewardedPopupModel& model = *AppManagers::Profiles().Current->RewardedPopups;
    const Shared<TryItemPopupState> state = model.GetOrCreateTryItemState(popup.ID);
    // One stored state decides the mode: after an accepted trial, UpdateSlice sets
    // ShouldOfferPurchase, and the next opening of this popup sells the item instead of lending
    // it.
    _isPurchasePopup = state->ShouldOfferPurchase;
    if (_headerLocale)
        _headerLocale->Owner().SetActive(!_isPurchasePopup);

    std::string productId;
    if (_isPurchasePopup) {
        // The offer is for the product last recorded, and clearing the flag makes it a single
        // offer: the opening after it is a trial again.
        productId = state->LastOfferedProducts.empty() ? std::string() : state->LastOfferedProducts.back();
        state->ShouldOfferPurchase = false;
        model.LastTriedPopupIndex = -1;
    } else {
        // The cooldown counts runs and not time. With 40 runs played and a draw of 5, MinRunToShow
        // becomes 45.
        state->MinRunToShow =
            AppManagers::Profiles().Current->Stats->TotalRuns +
            VornRandomContainer::Instance().Random.Range(popup.MinRunsCooldown, popup.MaxRunsCooldown);
        productId = popup.GetNextProductId(state->LastOfferedProducts);
        // -1 stands for no trial popup; the loop replaces it with this popup's place in the list,
        // found by comparing pointers. A popup object that is not from the installed data
        // therefore stays at -1.
        model.LastTriedPopupIndex = -1;
        if (const auto popups = GameDataManager::Instance().RewardedPopups())
            for (std::size_t i = 0; i < popups->TryItemPopups.size(); ++i)
                if (popups->TryItemPopups[i] == _rewardedPopupData) {
                    model.LastTriedPopupIndex = static_cast<int>(i);
                    break;
                }
        if (!productId.empty())
            model.AddTriedItemTo(popup.ID, productId);
    }
    // State changes are announced before the product is checked, so an opening that fails below
    // still uses up the offer or sets the cooldown.
    model.NotifyChanges();

    const auto products = GameDataManager::Instance().Products();
    _reward = products && !productId.empty() ? products->GetProduct(productId) : nullptr;
    const Shared<RewardItemData> item = _reward ? _reward->GetMainItem() : nullptr;
    if (!item || item->Type != RewardType::Character) {
        // The condition lets only catalogue characters through; game data changed since.
        AppLegacyLoggers::Instance().UI.Warning("[TryItemRewardedPopupSlice] No character product to try: " +
                                                productId);
        // A null _reward marks the popup as failed: showing content, accepting the trial, buying
        // and the try event all test it.
        _reward = nullptr;
        ShowFailedState();
        return;
    }
    const bool offer = _isPurchasePopup;
    const std::string name = _reward->Name;
    if (_subHeaderLocale)
        _subHeaderLocale->SetText([offer, name] {
            return AppManagers::Localization().FormatString(offer ? "ui.tryCharacter.offer_header_getNow"
                                                                  : "ui.tryCharacter.trial_subheader_trial",
                                                            AppManagers::Localization().GetString(name));
        });
    if (_descriptionLocale)
        _descriptionLocale->SetText([offer, name] {
            return AppManagers::Localization().FormatString(offer ? "ui.tryCharacter.offer_description_getNow"
                                                                  : "ui.tryCharacter.trial_description",
                                                            AppManagers::Localization().GetString(name));
        });
    PreloadAssets();
}

void TryItemRewardedPopupSlice::PreloadAssets() {
    _assetLoader = New<AbstractAssetLoaderGroup>(this);
    // Handlers are added before Load, so a result that arrives at once is not missed. _reward and
    // its main item must be set, as InitializeRewardedPopup makes sure.
    _assetLoader->OnRequestsSuccess.Add(this, &TryItemRewardedPopupSlice::ShowContent);
    _assetLoader->OnRequestsError.Add(this, &TryItemRewardedPopupSlice::ShowFailedState);
    const RewardItemData& item = *_reward->GetMainItem();
    if (item.Type == RewardType::Hoverboard) {
        const BoardUpgradeIdentifier board = item.GetBoardUpgradeId();
        for (const BoardPurpose purpose : {BoardPurpose::Run, BoardPurpose::Menu})
            _assetLoader->Register<SceneObject>(HoverboardLoader::BoardTemplateId(board.Board, purpose));
        for (const std::string& upgrade : board.Upgrades())
            _assetLoader->Register<BoardUpgradeConfig>(HoverboardLoader::UpgradeConfigId(board.Board, upgrade));
    } else {
        const CharacterOutfitIdentifier character = item.GetCharacterOutfitId();
        for (const OutfitVisualMode mode : {OutfitVisualMode::Run, OutfitVisualMode::Menu})
            _assetLoader->Register<OutfitBaseConfig>(
                OutfitBaseConfig::IdToOutfitConfig(character.Character, character.Outfit, mode));
    }
    _assetLoader->Load();
}

// Reached from a bad product and from a loading error. The popup stays open until the player
// closes it, which HandleOnClosePopup allows without a _reward.
void TryItemRewardedPopupSlice::ShowFailedState() {
    for (const Ref<SceneObject>& part : {_loadingContent, _loadingAds, _contentRoot})
        if (part)
            part->SetActive(false);
    if (_adsButtonWidget)
        _adsButtonWidget->Owner().SetActive(false);
    if (_failedState)
        _failedState->SetActive(true);
}

void TryItemRewardedPopupSlice::ReleaseAssets() {
    if (!_assetLoader)
        return;
    // Detached before the release, so that releasing cannot call back into the screen.
    _assetLoader->OnRequestsSuccess.RemoveAll(this);
    _assetLoader->OnRequestsError.RemoveAll(this);
    _assetLoader->ReleaseAll();
    _assetLoader = nullptr;
}

void TryItemRewardedPopupSlice::ShowContent() {
    if (_closing || !_reward)
        return;
    _contentShown = true;
    for (const Ref<SceneObject>& part : {_loadingContent, _loadingAds})
        if (part)
            part->SetActive(false);
    if (_contentRoot)
        _contentRoot->SetActive(true);
    // The modes are exclusive: an offer shows the purchase part and leaves the video button
    // hidden, a trial does the reverse. A product without Cost keeps the price display as it was.
    if (_isPurchasePopup) {
        if (_purchaseRoot)
            _purchaseRoot->SetActive(true);
        if (_priceDisplay && _reward->Cost)
            _priceDisplay->SetPrice(*_reward->Cost, false);
    } else if (_adsButtonWidget) {
        _adsButtonWidget->Owner().SetActive(true);
    }
    if (_previewController)
        _previewController->ShowFromRewardItem(*_reward);
}

void TryItemRewardedPopupSlice::HandleOnWatchedAdSuccess() {
    // _didAccept admits one success per opening, so a repeated one cannot grant the trial twice or
    // restart the wait.
    if (_closing || _isPurchasePopup || _didAccept || !_reward)
        return;
    _didAccept = true;
    if (_adsButtonWidget)
        _adsButtonWidget->Owner().SetActive(false);
    const TryItemPopupData& popup = *Popup<TryItemPopupData>();
    // The trial is granted and then selected, so the run that follows uses the lent character. The
    // popup stays open meanwhile.
    const auto character = CharacterOutfitIdentifier::FromID(_reward->GetMainItem()->ID);
    AppManagers::Characters().TryCharacter(character, RewardOrigin::TryAnItem, popup.ItemExpirationType,
                                           popup.ItemExpirationValue);
    AppManagers::Characters().SelectCharacter(character);
    // The run starts only for a trial that was accepted; the runner's model then loads before the run begins.
    _waitingToStart = true;
    _waitingTimer = StartDelay;
}

void TryItemRewardedPopupSlice::UpdateSlice() {
    RewardedPopupSlice::UpdateSlice();
    _purchaseController.Tick();
    if (!_waitingToStart)
        return;
    _waitingTimer -= Time::UnscaledDeltaTime();
    if (_waitingTimer >= 0)
        return;
    _waitingToStart = false;
    const TryItemPopupData& popup = *Popup<TryItemPopupData>();
    // Set when the run is about to start, not when the video ends; the next opening reads it and
    // makes the offer.
    AppManagers::Profiles().Current->RewardedPopups->GetOrCreateTryItemState(popup.ID)->ShouldOfferPurchase = true;
    AppManagers::Profiles().Current->RewardedPopups->NotifyChanges();
    NotifyPopupClosed(PopupClosedEvent::ActionClaim);
    // Goes straight to ClosePopup, so the result callback is not called on this path, and the
    // popup is on its way out before the run is requested.
    ClosePopup();
    SystemProvider::Instance()->GetSystem<LegacyEventLibrary>()->PlayerRequestedRun->Raise();
}

void TryItemRewardedPopupSlice::BuyTriedItem() {
    // Buying belongs to the offer mode; OnPurchased closes the popup afterwards.
    if (!_reward || !_isPurchasePopup || _closing)
        return;
    _purchaseController.DoPurchase(_reward, {this, &TryItemRewardedPopupSlice::OnPurchased}, {}, RewardOrigin::Default,
                                   RewardPlacement::Store, true);
}

void TryItemRewardedPopupSlice::OnPurchased() {
    // The base version is called because the override would run the callback too, and it would
    // then run twice. The callback is copied first, so it survives if closing leads to a new
    // showing that replaces the member.
    const Delegate<> callback = _resultCallback;
    RewardedPopupSlice::HandleOnClosePopup();
    if (callback)
        callback();
}

void TryItemRewardedPopupSlice::HandleOnClosePopup() {
    // While the run is waiting to start, closing is refused, because UpdateSlice still has to mark
    // the offer and request the run.
    if (_waitingToStart || !_rewardedPopupData || _closing)
        return;
    const Delegate<> callback = _resultCallback;
    RewardedPopupSlice::HandleOnClosePopup();
    if (callback)
        callback();
}

void TryItemRewardedPopupSlice::ClosePopup() {
    if (_closing)
        return;
    // Going back leaves _reward and the popup data in place, so the event can still be built from
    // them.
    RewardedPopupSlice::ClosePopup();
    if (!_reward)
        return;
    const auto products = GameDataManager::Instance().Products();
    // The event takes the tried product and a reference product. When no reference is named or
    // found, the tried product fills both places.
    const std::string referenceId = Popup<TryItemPopupData>()->GetReferenceProductId(_reward->Id);
    const Shared<ProductData> reference =
        products && !referenceId.empty() ? products->GetProduct(referenceId) : nullptr;
    if (_reward->ProductType == ProductType::Character) {
        TryCharacterEvent event;
        AppManagers::Analytics().LogEvent(
            event.Configure(_isPurchasePopup, _didAccept, reference ? *reference : *_reward, *_reward));
    } else if (_reward->ProductType == ProductType::Hoverboard) {
        TryBoardEvent event;
        AppManagers::Analytics().LogEvent(
            event.Configure(_isPurchasePopup, _didAccept, reference ? *reference : *_reward, *_reward));
    }
}

void TryItemRewardedPopupSlice::Hide() {
    // The purchase is torn down and the loader released here rather than in ClosePopup, which
    // covers a view that is hidden in another way.
    _purchaseController.Teardown();
    RewardedPopupSlice::Hide();
    ReleaseAssets();
}

VORN_REFLECT(RewardedPopupSlice, Slice) {
    FIELD(_adsButtonWidget);
    METHODS(HandleOnClosePopup, HandleOnAdButtonClicked);
}
VORN_REFLECT(OfflineEarningsRewardedPopupSlice, RewardedPopupSlice) {
    FIELDS(_coinText, _adButtonText, _multiplerText);
    METHOD(HandleOnClaimRewards);
}
VORN_REFLECT(TimedRichesRewardedPopupSlice, RewardedPopupSlice) {
    FIELDS(_timerImage, _firstRewardWidget, _secondRewardWidget);
}
VORN_REFLECT(SurpriseGiftRewardedPopupSlice, RewardedPopupSlice) {
    FIELDS(_headerText, _lootboxImage);
}
VORN_REFLECT(TryItemRewardedPopupSlice, RewardedPopupSlice) {
    FIELDS(_loadingContent, _loadingAds, _contentRoot, _failedState, _purchaseRoot, _headerLocale, _subHeaderLocale,
           _descriptionLocale, _priceDisplay, _previewController);
    METHOD(BuyTriedItem);
}

} // namespace VORN::Tarnox
