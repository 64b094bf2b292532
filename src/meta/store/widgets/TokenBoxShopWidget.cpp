/*
 * Offers a free box first, then the paid one, and an owned look once the required tokens are all
 * there. RefreshWidget picks one of these three from the characters' tokens and from the shop's
 * record of the free box. Giving the free box runs through the normal purchase path under its own
 * product id, so the widget also listens for that product. When either purchase completes, a
 * refresh moves it on to the next state.
 */
#include "meta/store/widgets/TokenBoxShopWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/rewards/LootTableContentPopupStateInfo.h"
#include "meta/rewards/season/SeasonHuntTokenImageLoader.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/store/widgets/MultiplierUpgradeWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementOptionsId.h"
#include "records/economy/ProductData.h"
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

void Show(const Ref<SceneObject>& object, bool on) {
    if (object)
        object->SetActive(on);
}
} // namespace

// The token box.

void TokenBoxShopWidget::OnCreate() {
    LootBoxProductShopWidget::OnCreate();
    // Subscribed once here and removed in OnDestroy, unlike the visible state, which each refresh
    // sets anew.
    if (_freePurchaseButton)
        _freePurchaseButton->OnClick.Add(this, &TokenBoxShopWidget::GiveFreeTokenBox);
}

void TokenBoxShopWidget::OnDestroy() {
    // Removed before the base class tears down, so no tap can reach a widget that is half gone.
    if (_freePurchaseButton)
        _freePurchaseButton->OnClick.RemoveAll(this);
    LootBoxProductShopWidget::OnDestroy();
}

// The path is the same whatever the data, because the badge belongs to the free box and not to the
// paid product.
std::string TokenBoxShopWidget::GetBreadcrumbNotificationPath(const Tarnox::ShopWidgetData&) {
    return InGameNotificationsHelper::FreeTokenBoxGift();
}

void TokenBoxShopWidget::RefreshWidget() {
    LootBoxProductShopWidget::RefreshWidget();
    // The two flags give three cases, and one part shows in each. No tokens yet and box not taken:
    // the free button. Box taken: the buy root. All tokens owned: the owned root, even if the free
    // box was never taken.
    const bool allTokens = CharactersManager::AreAllRequiredTokensOwned();
    const bool claimed = ShopManager::HasCollectedFreeTokenBox();
    if (_freePurchaseButton)
        _freePurchaseButton->Owner().SetActive(!allTokens && !claimed);
    Show(_buyRoot, !allTokens && claimed);
    Show(_ownedRoot, allTokens);
}

void TokenBoxShopWidget::GiveFreeTokenBox() {
    // A second tap can arrive before the refresh hides the button; the shop's record stops it from
    // asking for another box.
    if (ShopManager::HasCollectedFreeTokenBox())
        return;
    // Both badges go before the purchase starts, so they don't wait for its result.
    ClearNotification();
    AppManagers::InGameNotifications().ClearNotifications(InGameNotificationsHelper::FreeTokenBoxMain());
    TryToPurchase(GameDataManager::Instance().Products()->GetProduct(FreeTokenBoxProductId), RewardOrigin::Shop);
}

// The free box has its own id, which differs from the product this widget shows. Without the
// second test its completion would be ignored and the free button would stay.
bool TokenBoxShopWidget::InterestedInProduct(const Tarnox::ProductData& product) {
    // Without data only the free box counts.
    const Shared<Tarnox::ProductData> own = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    return (own && product.Id == own->Id) || product.Id == FreeTokenBoxProductId;
}

// Refreshes only with data set and for the two products that InterestedInProduct accepts; other
// purchases leave the widget alone.
void TokenBoxShopWidget::HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) {
    // The shop marked the free box as taken in this frame, for the free box and the paid one alike.
    if (product && ShopWidgetData && InterestedInProduct(*product))
        Refresh();
}
VORN_REFLECT(TokenBoxShopWidget, LootBoxProductShopWidget) {
    FIELDS(_freePurchaseButton, _buyRoot, _ownedRoot);
}

} // namespace VORN::Tarnox
