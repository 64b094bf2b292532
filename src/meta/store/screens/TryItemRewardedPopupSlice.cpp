/*
 * Lets the player try a character for an advertisement and, on a later showing, offers that
 * character for sale. The saved state's ShouldOfferPurchase picks between the two: the end of an
 * accepted trial sets it, and InitializeRewardedPopup reads and clears it. Initialising chooses
 * the product and starts the asset load, whose result leads to ShowContent or ShowFailedState. A
 * watched ad grants the trial and starts a short wait in UpdateSlice, after which the popup closes
 * and a run is requested. _reward is the product on show, and null makes the later steps do
 * nothing.
 */
#include "meta/store/screens/TryItemRewardedPopupSlice.h"

#include "content/assets/AssetLoaderGroup.h"
#include "content/gamedata/GameDataManager.h"
#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/display/HoverboardLoader.h"
#include "meta/crew/display/OutfitBaseConfig.h"
#include "meta/economy/CustomPopupRequirementOfflineEarnings.h"
#include "meta/economy/RewardedPopupStateInfo.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/TryBoardEvent.h"
#include "meta/economy/TryCharacterEvent.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/store/widgets/MeshPreviewController.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/crew/BoardUpgradeIdentifier.h"
#include "records/crew/CharacterOutfitIdentifier.h"
#include "records/economy/LootTableData.h"
#include "records/economy/ProductData.h"
#include "records/economy/RewardedPopupDataCollection.h"
#include "records/economy/RewardedPopupModel.h"
#include "records/economy/TryItemPopupData.h"
#include "records/economy/TryItemPopupState.h"
#include "records/profile/UserStatsModel.h"
#include "records/time/AppTime.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/UIManager.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

// ---- try an item

bool TryItemRewardedPopupSlice::Accepts(const RewardedPopupData& data) const {
    return dynamic_cast<const TryItemPopupData*>(&data);
}

void TryItemRewardedPopupSlice::InitializeRewardedPopup() {
    RewardedPopupSlice::InitializeRewardedPopup();
    // The slice can be initialised again for another popup, so all that the last one left is reset
    // here.
    _waitingToStart = false;
    _waitingTimer = 0;
    _didAccept = false;
    _contentShown = false;
    _reward = nullptr;
    // The earlier loader goes before anything new is set up; its late callback could otherwise
    // show content for the wrong product.
    ReleaseAssets();
    for (const Ref<SceneObject>& part : {_loadingContent, _loadingAds})
        if (part)
            part->SetActive(true);
    for (const Ref<SceneObject>& part : {_contentRoot, _purchaseRoot, _failedState})
        if (part)
            part->SetActive(false);
    // The popup starts in its loading look. The ad button appears in ShowContent only, so no ad
    // can be watched for a character that has not loaded.
    if (_adsButtonWidget)
        _adsButtonWidget->Owner().SetActive(false);

    const TryItemPopupData& popup = *Popup<TryItemPopupData>();
    RewardedPopupModel& model = *AppManagers::Profiles().Current->RewardedPopups;
    const Shared<TryItemPopupState> state = model.GetOrCreateTryItemState(popup.ID);
    _isPurchasePopup = state->ShouldOfferPurchase;
    if (_headerLocale)
        _headerLocale->Owner().SetActive(!_isPurchasePopup);

    std::string productId;
    if (_isPurchasePopup) {
        productId = state->LastOfferedProducts.empty() ? std::string() : state->LastOfferedProducts.back();
        // Cleared as soon as the offer is initialised, not when it is answered, so one accepted
        // trial leads to one offer even if the player closes it or its assets fail.
        state->ShouldOfferPurchase = false;
        model.LastTriedPopupIndex = -1;
    } else {
        // The cooldown counts from this showing, whether or not the trial is accepted: with 40
        // runs played and a draw of 5, MinRunToShow becomes 45.
        state->MinRunToShow = AppManagers::Profiles().Current->Stats->TotalRuns +
                              EngineRandom::Range(popup.MinRunsCooldown, popup.MaxRunsCooldown);
        // The next product is picked from the list as it was before this showing; AddTriedItemTo
        // below records the pick only afterwards.
        productId = popup.GetNextProductId(state->LastOfferedProducts);
        // The index stays at -1 when the popup is not in the collection. The loop compares
        // pointers, not ids, so it finds this very data object; the third entry gives 2.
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
    // A single notification covers the changes of either branch, and it comes before the product
    // check, so they are announced even when that check fails.
    model.NotifyChanges();

    const auto products = GameDataManager::Instance().Products();
    _reward = products && !productId.empty() ? products->GetProduct(productId) : nullptr;
    const Shared<RewardItemData> item = _reward ? _reward->GetMainItem() : nullptr;
    if (!item || item->Type != RewardType::Character) {
        // The condition lets only catalogue characters through; game data changed since.
        AppLegacyLoggers::Instance().UI.Warning("[TryItemRewardedPopupSlice] No character product to try: " +
                                                productId);
        // With a null _reward, a late load, a watched ad and a purchase are all refused, and
        // ClosePopup logs no event.
        _reward = nullptr;
        ShowFailedState();
        return;
    }
    const bool offer = _isPurchasePopup;
    // The name and the kind of popup are copied for the two text functions below, so that they do
    // not depend on _reward, which a later initialisation resets.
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
    // Both outcomes are hooked up before Load, so that a request which finishes at once is not
    // missed.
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
        // The outfit is requested for the run as well as for the menu, so both are at hand when an
        // accepted trial goes on to a run.
        for (const OutfitVisualMode mode : {OutfitVisualMode::Run, OutfitVisualMode::Menu})
            _assetLoader->Register<OutfitBaseConfig>(
                OutfitBaseConfig::IdToOutfitConfig(character.Character, character.Outfit, mode));
    }
    _assetLoader->Load();
}

void TryItemRewardedPopupSlice::ShowFailedState() {
    // Reached from a failed load and directly from InitializeRewardedPopup. _purchaseRoot needs no
    // change here, as it is off until ShowContent turns it on.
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
    // The handlers come off before the release, so that nothing the release sets off can call back
    // into this popup.
    _assetLoader->OnRequestsSuccess.RemoveAll(this);
    _assetLoader->OnRequestsError.RemoveAll(this);
    _assetLoader->ReleaseAll();
    _assetLoader = nullptr;
}

void TryItemRewardedPopupSlice::ShowContent() {
    // A load can finish after the popup has begun to close; its content must then stay hidden.
    if (_closing || !_reward)
        return;
    _contentShown = true;
    for (const Ref<SceneObject>& part : {_loadingContent, _loadingAds})
        if (part)
            part->SetActive(false);
    if (_contentRoot)
        _contentRoot->SetActive(true);
    // An offer shows the price and a trial shows the ad button, never both.
    // HandleOnWatchedAdSuccess and BuyTriedItem check the same flag.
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
    // _didAccept makes the trial a single grant even if success is reported twice, and ClosePopup
    // later passes it to analytics.
    if (_closing || _isPurchasePopup || _didAccept || !_reward)
        return;
    _didAccept = true;
    if (_adsButtonWidget)
        _adsButtonWidget->Owner().SetActive(false);
    const TryItemPopupData& popup = *Popup<TryItemPopupData>();
    const auto character = CharacterOutfitIdentifier::FromID(_reward->GetMainItem()->ID);
    AppManagers::Characters().TryCharacter(character, RewardOrigin::TryAnItem, popup.ItemExpirationType,
                                           popup.ItemExpirationValue);
    AppManagers::Characters().SelectCharacter(character);
    // The run starts only for a trial that was accepted; the runner's model then loads before the run begins.
    _waitingToStart = true;
    // The popup stays open for StartDelay seconds, and during that time HandleOnClosePopup ignores
    // attempts to close it.
    _waitingTimer = StartDelay;
}

void TryItemRewardedPopupSlice::UpdateSlice() {
    RewardedPopupSlice::UpdateSlice();
    // The purchase flow needs its tick on each update, so it stands before the early return for
    // popups that are not waiting.
    _purchaseController.Tick();
    if (!_waitingToStart)
        return;
    _waitingTimer -= Time::UnscaledDeltaTime();
    if (_waitingTimer >= 0)
        return;
    // Cleared before the closing steps, so that they run once for each accepted trial.
    _waitingToStart = false;
    const TryItemPopupData& popup = *Popup<TryItemPopupData>();
    // Set only now that the trial really leads to a run: the next initialisation for this popup ID
    // takes the purchase branch.
    AppManagers::Profiles().Current->RewardedPopups->GetOrCreateTryItemState(popup.ID)->ShouldOfferPurchase = true;
    AppManagers::Profiles().Current->RewardedPopups->NotifyChanges();
    NotifyPopupClosed(PopupClosedEvent::ActionClaim);
    ClosePopup();
    // Raised last, when the offer is stored and the popup has been told to close, so the run
    // request does not overtake either.
    SystemProvider::Instance()->GetSystem<LegacyEventLibrary>()->PlayerRequestedRun->Raise();
}

void TryItemRewardedPopupSlice::BuyTriedItem() {
    // Only an offer can be bought; in a trial this does nothing. The purchase reports back through
    // OnPurchased, which closes the popup.
    if (!_reward || !_isPurchasePopup || _closing)
        return;
    _purchaseController.DoPurchase(_reward, {this, &TryItemRewardedPopupSlice::OnPurchased}, {}, RewardOrigin::Default,
                                   RewardPlacement::Store, true);
}

void TryItemRewardedPopupSlice::OnPurchased() {
    // The callback is copied first, so that it can still be called if closing resets the member.
    // The base version is called by name, which skips the checks of this class's own
    // HandleOnClosePopup.
    const Delegate<> callback = _resultCallback;
    RewardedPopupSlice::HandleOnClosePopup();
    if (callback)
        callback();
}

void TryItemRewardedPopupSlice::HandleOnClosePopup() {
    // Closing is refused while an accepted trial waits for its run; otherwise the popup could go
    // away before UpdateSlice stores the offer and requests the run.
    if (_waitingToStart || !_rewardedPopupData || _closing)
        return;
    const Delegate<> callback = _resultCallback;
    RewardedPopupSlice::HandleOnClosePopup();
    if (callback)
        callback();
}

void TryItemRewardedPopupSlice::ClosePopup() {
    // The check also keeps the analytics event below from being logged twice for one closing.
    if (_closing)
        return;
    RewardedPopupSlice::ClosePopup();
    if (!_reward)
        return;
    const auto products = GameDataManager::Instance().Products();
    // The popup data and _reward are read after the base has closed, so the base's closing must
    // leave both in place. When there is no reference product, the event gets the tried product in
    // both positions.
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
    // The purchase controller is torn down before the base hides the popup, while the assets are
    // released after it, so that the preview does not lose them while still on show.
    _purchaseController.Teardown();
    RewardedPopupSlice::Hide();
    ReleaseAssets();
}
VORN_REFLECT(TryItemRewardedPopupSlice, RewardedPopupSlice) {
    FIELDS(_loadingContent, _loadingAds, _contentRoot, _failedState, _purchaseRoot, _headerLocale, _subHeaderLocale,
           _descriptionLocale, _priceDisplay, _previewController);
    METHOD(BuyTriedItem);
}

} // namespace VORN::Tarnox
