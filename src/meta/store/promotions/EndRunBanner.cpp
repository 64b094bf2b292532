/*
 * Chooses one of four looks for the end screen's banner and reacts to what the player does with
 * it. Initialize loads the coin doubler product and the video cap that Refresh reads, so it has to
 * run first. Refresh hides everything and tries the looks in order of priority; video results, a
 * purchase and the promotion widget call it again, so the choice follows the new state. Dismiss
 * detaches the listeners, and OnDestroy runs it before tearing down the purchase flow.
 */
#include "meta/store/promotions/EndRunBanner.h"

#include "content/device/AppNetwork.h"
#include "core/Format.h"
#include "core/Instance.h"
#include "core/Reflect.h"
#include "core/Type.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/DailyVideoAdWatchingControl.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/store/promotions/EndRunPromotionBannerMapping.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "meta/store/widgets/ThumbnailsElasticRowWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/powers/UpgradesModel.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/TabbedSliceStateInfo.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

namespace {

// Lets a banner prefab leave out a look without a null check at each call.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}
} // namespace

// The fallback goes up before anything is loaded, so the banner has a look even when doRefresh is
// false.
void EndRunBanner::Initialize(bool doRefresh) {
    ForceVisualFallback();
    _doubleCoinsProduct = ShopManager::GetCoinDoublerProduct();
    _dailyVideoEndRunCap = AdPlacementsManager::GetDailyVideoEndRunCap();
    if (doRefresh)
        Refresh();
}

void EndRunBanner::HideAll() {
    for (const Ref<SceneObject>& look : {_adsBanner, _coinDoublerBanner, _gotoShopBanner, _promotionBannerRoot})
        SetActive(look, false);
}

void EndRunBanner::ForceVisualFallback() {
    HideAll();
    SetActive(_gotoShopBanner, true);
}

// Reads the objects' own active flags instead of a stored state, so it cannot drift from what was
// switched on. The result is empty when none of the looks is active.
std::string_view EndRunBanner::CurrentLook() const {
    const auto shown = [](const Ref<SceneObject>& look) { return look && look->ActiveSelf(); };
    return shown(_adsBanner)             ? "ads"
           : shown(_promotionBannerRoot) ? "promotion"
           : shown(_coinDoublerBanner)   ? "coinDoubler"
           : shown(_gotoShopBanner)      ? "shop"
                                         : "";
}

// The first look that applies wins, in the order video, promotion, coin doubler, shop. If a video
// is available and a promotion is running too, the promotion has to wait until the video's cap is
// reached or the video is unavailable.
void EndRunBanner::Refresh() {
    HideAll();
    if (ShouldShowDailyVideo()) {
        ShowDailyVideo();
        return;
    }
    if (const Shared<ScheduledPromotionData> promotion =
            AppManagers::Shop().GetActivePromotionByDisplayType(DisplayInfoType::EndRunBanner)) {
        ShowPromotion(promotion);
        return;
    }
    // The doubler is offered only to a player without the modifier, and only when the product and
    // its cost exist. ShowCoinDoubler depends on this, as it dereferences the cost unchecked.
    if (AppManagers::Profiles().Current->Upgrades->HasModifierFor("doubleCoins") || !_doubleCoinsProduct ||
        !_doubleCoinsProduct->Cost) {
        SetActive(_gotoShopBanner, true);
        return;
    }
    ShowCoinDoubler();
}

// The null check on the control also covers ShowDailyVideo, which uses it unchecked.
bool EndRunBanner::ShouldShowDailyVideo() const {
    if (!_dailyVideoControl || !AppCore::Network().IsAvailable() ||
        AppManagers::AdPlacements().IsRewardedAdCapped(AdPlacementOptionsId::DailyVideoID))
        return false;
    // A cap below 1 means no session limit. With a cap of 2, the video is offered at 0 and 1 views
    // and no longer at 2.
    return _dailyVideoEndRunCap < 1 ||
           AppManagers::AdPlacements().GetSessionViews(EndRunAdPlacementID) < _dailyVideoEndRunCap;
}

void EndRunBanner::ShowDailyVideo() {
    // Dismissed first because Refresh can come back here while the control is still set up from
    // the previous time.
    _dailyVideoControl->Dismiss();
    _dailyVideoControl->Initialize(AdPlacementsManager::GetAdPlacementData(AdPlacementOptionsId::DailyVideoID));
    SetActive(_adsBanner, true);
    // exchange returns the old flag, so the listeners are added once however often Refresh picks
    // the video. A second set would count one watched video twice.
    if (std::exchange(_listeningToDailyVideo, true))
        return;
    _dailyVideoControl->OnAdWatchedSuccess.Add(this, &EndRunBanner::OnDailyVideoWatched);
    _dailyVideoControl->OnAdWatchedFailed.Add(this, &EndRunBanner::Refresh);
    _dailyVideoControl->OnAdRequestFailed.Add(this, &EndRunBanner::Refresh);
}

void EndRunBanner::OnDailyVideoWatched() {
    // The view is recorded before Refresh, because ShouldShowDailyVideo reads the count under this
    // same id to decide whether to offer another video.
    AppManagers::AdPlacements().AddSessionVisualization(EndRunAdPlacementID);
    Refresh();
}

// Replaces the previous promotion widget with one made from the template for this promotion's
// kind. The root stays hidden until the new widget has its data.
void EndRunBanner::ShowPromotion(const Shared<ScheduledPromotionData>& promotion) {
    const Shared<PromotionData>& data = promotion->PromotionData;
    if (!data || !data->EndRunBannerDisplayData || !_promotionBannerRoot || _endRunPromotionBannerCollection.empty())
        return;
    Transform& root = _promotionBannerRoot->GetTransform();
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
    // once.
    for (int i = root.ChildCount() - 1; i >= 0; --i)
        Destroy(&root.GetChild(i).Owner());
    if (_currentPromoWidget)
        _currentPromoWidget->Cleanup();
    // Cleared so that an early return below does not leave a reference to the widget just
    // destroyed.
    _currentPromoWidget = nullptr;

    const PromotionEndRunBannerWidgetType kind = PromotionsHelper::GetEndRunBannerTypeByPromotionProduct(*data);
    auto mapping = std::ranges::find(_endRunPromotionBannerCollection, kind, &EndRunPromotionBannerMapping::Type);
    if (mapping == _endRunPromotionBannerCollection.end()) {
        AppLegacyLoggers::Instance().UI.Warning(
            Format("[EndRunBanner] Invalid PromotionEndRunBannerWidgetType {0}", EnumName(kind)));
        // begin() is a real entry here, since an empty collection was turned away at the top.
        mapping = _endRunPromotionBannerCollection.begin();
    }
    if (!mapping->WidgetTemplate)
        return;
    _currentPromoWidget = Instantiate(mapping->WidgetTemplate, &root);
    if (!_currentPromoWidget)
        return;
    // Activated explicitly, in case the template is stored inactive.
    _currentPromoWidget->Owner().SetActive(true);
    // The widget gets Refresh as its callback, so it can make the banner choose again.
    _currentPromoWidget->SetData(data->EndRunBannerDisplayData, promotion, {this, &EndRunBanner::Refresh});
    SetActive(_promotionBannerRoot, true);
}

void EndRunBanner::ShowCoinDoubler() {
    SetActive(_coinDoublerBanner, true);
    if (_buyDoubleCoinsPriceDisplay)
        _buyDoubleCoinsPriceDisplay->SetPrice(*_doubleCoinsProduct->Cost, false);
    if (!_coinDoublerButton)
        return;
    // Refresh can reach this look many times, and without clearing, one tap would start several
    // purchases. Clear drops every listener on the button, so one added elsewhere does not survive
    // this.
    _coinDoublerButton->OnClick.Clear();
    _coinDoublerButton->OnClick.Add(this, &EndRunBanner::BuyCoinDoubler);
}

// The first callback picks the look afresh, the second falls back to the shop look. The flow moves
// on through Tick in Update, so the banner has to stay alive and updating while it runs.
void EndRunBanner::BuyCoinDoubler() {
    _purchaseFlowController.DoPurchase(_doubleCoinsProduct, {this, &EndRunBanner::Refresh},
                                       {this, &EndRunBanner::ForceVisualFallback});
}

void EndRunBanner::GoToShop() {
    // Tab 1 is the default _storeIndex of ShopNavigationContext; if the tab order changes, both
    // need to change.
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiStoreView, New<TabbedSliceStateInfo>(1));
}

// Can be called more than once, and OnDestroy does call it again. The visible look is not changed.
void EndRunBanner::Dismiss() {
    if (_dailyVideoControl) {
        _dailyVideoControl->Dismiss();
        _dailyVideoControl->OnAdWatchedSuccess.RemoveAll(this);
        _dailyVideoControl->OnAdWatchedFailed.RemoveAll(this);
        _dailyVideoControl->OnAdRequestFailed.RemoveAll(this);
    }
    // Must be reset together with removing the listeners, otherwise the next ShowDailyVideo would
    // skip adding them and a watched video would go unnoticed.
    _listeningToDailyVideo = false;
    if (_coinDoublerButton)
        _coinDoublerButton->OnClick.RemoveAll(this);
    if (_currentPromoWidget)
        _currentPromoWidget->Cleanup();
}

void EndRunBanner::OnDestroy() {
    Dismiss();
    _purchaseFlowController.Teardown();
}

VORN_REFLECT(EndRunBanner, Component) {
    FIELDS(_adsBanner, _coinDoublerBanner, _gotoShopBanner, _dailyVideoControl, _promotionBannerRoot,
           _buyDoubleCoinsPriceDisplay, _coinDoublerButton, _endRunPromotionBannerCollection);
    // These methods are registered by name, so renaming one also affects whatever looks it up
    // through reflection.
    METHODS(Refresh, ForceVisualFallback, GoToShop);
}

} // namespace VORN::Tarnox
