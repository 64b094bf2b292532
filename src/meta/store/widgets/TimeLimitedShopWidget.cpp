/*
 * Shows a product whose main item grants modifiers, either in its normal look or in an active look
 * with a countdown. ShouldShowWidget decides from the game data, the profile and the promotions
 * whether the offer appears at all. RefreshWidget then asks the virtual hooks for the state and
 * the time left, and runs again when the upgrades change or the timer expires. The hooks here
 * never report an active state, so a derived class has to override them to get one.
 */
#include "meta/store/widgets/TimeLimitedShopWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/economy/purchase/PurchaseDisplay.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/rewards/LootTableContentPopupStateInfo.h"
#include "meta/rewards/season/SeasonHuntTokenImageLoader.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/store/widgets/MultiplierUpgradeWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementOptionsId.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionDataCollection.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/powers/UpgradesModel.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/UIAnimation.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

// Borrowed from the current profile and looked up at each call, so callers don't keep it; null
// without a profile.
UpgradesModel* Upgrades() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return profile ? profile->Upgrades.get() : nullptr;
}

void Show(const Ref<SceneObject>& object, bool on) {
    if (object)
        object->SetActive(on);
}
} // namespace

// A timed offer.

void TimeLimitedShopWidget::InitializeElement() {
    // The flag is set only once there are upgrades to listen to, so a call without a profile can
    // be made good by a later one, and repeated calls don't subscribe twice.
    if (UpgradesModel* upgrades = Upgrades(); upgrades && !std::exchange(_listening, true))
        upgrades->OnUpgradesChanged.Add(this, [this] {
            // Upgrades can change before the widget has been given its data.
            if (ShopWidgetData)
                RefreshWidget();
        });
    if (_mainButton) {
        // Removing first leaves one handler however often this runs; two would start two purchases
        // with one tap.
        _mainButton->OnClick.RemoveAll(this);
        _mainButton->OnClick.Add(this, [this] { HandleOnClickPurchaseButton(); });
    }
}

// Reads ProductData, which RefreshWidget sets, so the result belongs to the product of the last
// refresh.
Shared<ProductModifier> TimeLimitedShopWidget::ModifierEntry() const {
    const Shared<RewardItemData> item = ProductData ? ProductData->GetMainItem() : nullptr;
    return item ? GameDataManager::Instance().Products()->Modifiers.ValueOr(item->ID) : nullptr;
}

// Works from its argument alone and not from ProductData, since it can be asked before the first
// refresh.
bool TimeLimitedShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData& data) {
    const Shared<Tarnox::ProductData> product = data.Product();
    const Shared<RewardItemData> item = product ? product->GetMainItem() : nullptr;
    if (!item)
        return false;
    const Shared<ProductModifier> entry = GameDataManager::Instance().Products()->Modifiers.ValueOr(item->ID);
    const UpgradesModel* upgrades = Upgrades();
    if (!entry || !upgrades)
        return false;
    // A null modifier counts as held, and so an empty list hides the offer too. With two modifiers
    // of which one is held for good, the offer still shows.
    if (std::ranges::all_of(entry->Modifiers, [&](const Shared<ModifierData>& modifier) {
            return !modifier || upgrades->HasPermanentModifierFor(modifier->ID);
        }))
        return false;
    // An offer outside any promotion group needs no time slot; one inside a group shows only while
    // the group has an active promotion for this profile.
    if (data.PromotionGroupId.empty())
        return true;
    const Shared<PromotionDataCollection> promotions = GameDataManager::Instance().Promotions();
    const ProfileModel* profile = AppManagers::Profiles().Current.get();
    return promotions && profile &&
           promotions->HasActivePromotion(data.PromotionGroupId, [profile](const TimeSlotData& slot) {
               return SchedulerManager::GetDerivedTimeSlotStatus(slot, *profile);
           });
}

void TimeLimitedShopWidget::RefreshWidget() {
    // Comes first because the hooks below reach the product through ProductData.
    ProductData = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    _showsActiveState = ShouldShowActiveState();
    // Called at every refresh, even if the state is the same as before; ShowsActiveState already
    // gives the new value by then.
    OnActiveStateChanged();
    Show(_activeState, _showsActiveState);
    Show(_normalState, !_showsActiveState);
    // Drops the subscription of the last refresh, so that the one added below stays the only one.
    StopTimer();
    if (_showsActiveState && _uiTimer) {
        // The hook gives a length of time and the timer wants a moment, so 90000 becomes the
        // client's time plus 90 seconds. Zero or -1 starts no countdown.
        if (const int64_t remaining = GetRemainingActiveTime(); remaining > 0) {
            _uiTimer->Init(AppCore::Time().ClientTime().AddMilliseconds(static_cast<double>(remaining)), true, {}, true,
                           false);
            _uiTimer->OnTimeExpired.Add(this, &TimeLimitedShopWidget::OnTimerExpired);
        }
    }
    // The states and the timer above are settled even without a product; only the price and the
    // picture need one.
    if (!ProductData)
        return;
    if (_productWidget)
        _productWidget->SetData(ProductData);
    if (_purchaseDisplay && ProductData->Cost)
        _purchaseDisplay->Refresh(PurchaseDisplayState::Purchase, *ProductData->Cost,
                                  AppManagers::Shop().IsProductOwned(*ProductData));
}

void TimeLimitedShopWidget::StopTimer() {
    if (_uiTimer)
        _uiTimer->OnTimeExpired.RemoveAll(this);
}

// Refreshing asks the hooks again: the widget falls back to its normal look, or starts a new
// countdown if time is still left.
void TimeLimitedShopWidget::OnTimerExpired() {
    StopTimer();
    RefreshWidget();
}

void TimeLimitedShopWidget::OnDestroy() {
    ShopWidget::OnDestroy();
    StopTimer();
    // The handlers hold a raw pointer to this widget, so they must not outlive it.
    if (UpgradesModel* upgrades = Upgrades(); upgrades && _listening)
        upgrades->OnUpgradesChanged.RemoveAll(this);
    if (_mainButton)
        _mainButton->OnClick.RemoveAll(this);
}
VORN_REFLECT(TimeLimitedShopWidget, ShopWidget) {
    FIELDS(_mainButton, _productWidget, _uiTimer, _activeState, _normalState, _purchaseDisplay);
}

} // namespace VORN::Tarnox
