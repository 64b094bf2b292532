/*
 * Drives the badge, the effects and the contents popup of a loot box tile on top of the product
 * tile it extends. `IsActiveNotification` looks up the notification for the cell's path,
 * `UpdateNotification` stores the answer in `_isNotification` and shows or hides the badge, and
 * `UpdateEffects` reads that flag to play or stop the effects. The info button works apart from
 * this, from the product's loot box alone.
 */
#include "meta/store/widgets/LootBoxProductShopWidget.h"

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
#include "records/economy/ProductData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "records/powers/UpgradesModel.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/UIAnimation.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// A loot box.

void LootBoxProductShopWidget::RefreshWidget() {
    ProductShopWidget::RefreshWidget();
    UpdateEffects();
    UpdateNotification();
}

void LootBoxProductShopWidget::UpdateEffects() {
    for (const Ref<SceneObject>& fx : _fxs) {
        // List entries may be unset, and an effect without a `UIAnimation` is just shown or
        // hidden.
        if (!fx)
            continue;
        fx->SetActive(_isNotification);
        if (const Ref<UIAnimation> animation = fx->GetComponent<UIAnimation>())
            _isNotification ? animation->Play() : animation->Stop();
    }
}

// The flag is written here alone, so without a badge node it keeps its initial false and the
// effects stay off.
void LootBoxProductShopWidget::UpdateNotification() {
    if (!_notificationNode)
        return;
    _isNotification = IsActiveNotification();
    _notificationNode->Owner().SetActive(_isNotification);
    if (!_isNotification || !ShopWidgetData)
        return;
    _notificationNode->SetPath(GetBreadcrumbNotificationPath(*ShopWidgetData));
    _notificationNode->CheckForNotifications();
}

void LootBoxProductShopWidget::HandleOnClickInfoButton() {
    const Shared<LootBoxData> box = ProductData ? ProductData->GetAssociatedLootBox() : nullptr;
    if (!box)
        return;
    auto info = New<LootTableContentPopupStateInfo>();
    info->LootBoxData = box;
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiLootBoxContentPopupView, std::move(info));
}

// Leaves `_isNotification` unchanged until `UpdateNotification` next runs.
void LootBoxProductShopWidget::ClearNotification() {
    if (_notificationNode)
        _notificationNode->ClearNotification();
}

bool LootBoxProductShopWidget::IsActiveNotification() {
    const std::string path = ShopWidgetData ? GetBreadcrumbNotificationPath(*ShopWidgetData) : std::string();
    if (path.empty())
        return false;
    const auto notifications = AppManagers::InGameNotifications().GetNotifications(path, false);
    // Only the first notification counts: with a seen one in front of an unseen one the result is
    // false.
    return !notifications.empty() && notifications.front() && !notifications.front()->Seen();
}

VORN_REFLECT(LootBoxProductShopWidget, ProductShopWidget) {
    FIELDS(_notificationNode, _fxs);
    METHOD(HandleOnClickInfoButton);
}

} // namespace VORN::Tarnox
