/*
 * Offers a weekly gift to players connected with Facebook and an invitation to connect to the
 * others. Building the tile binds the reward button and the sign-in event once, and a refresh
 * chooses between the two groups of widgets by the current connection. Collecting starts a
 * purchase of the cell's product; its completion marks the gift as collected and then decides
 * whether the tile stays.
 */
#include "meta/store/widgets/FreeStuffSocialProviderEntry.h"

#include "core/Reflect.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/RewardedAdWatchingControl.h"
#include "meta/economy/ShopManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "services/accounts/AuthManager.h"
#include "services/analytics/privacy/DataProtectionManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

bool IsConnectedToFacebook() {
    return AppManagers::Auth().IsConnectedToProvider(Auth::AuthProvider::Facebook);
}
} // namespace

// The privacy setting overrides everything else. After that an available gift shows the tile
// whether or not the player is connected, and without one only an unconnected player whose profile
// allows social rewards sees it. A connected player who has collected this week therefore sees
// none.
bool FreeStuffSocialProviderEntry::ShouldShowWidget(const Tarnox::ShopWidgetData&) {
    if (!AppManagers::DataProtection().AreSocialProvidersAllowed())
        return false;
    if (ShopManager::IsFacebookWeeklyGiftAvailable())
        return true;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return !IsConnectedToFacebook() && profile && profile->AllowsSocialRewards();
}

std::string FreeStuffSocialProviderEntry::GetBreadcrumbNotificationPath(const Tarnox::ShopWidgetData&) {
    return InGameNotificationsHelper::WeeklyFacebookGift();
}

void FreeStuffSocialProviderEntry::BuildElement(Shared<Tarnox::ShopWidgetData> data, int index,
                                                LayoutCallback onUpdateLayout) {
    // The flag covers both subscriptions, so building the tile again with other data adds no
    // second handler, and one tap collects once.
    if (!std::exchange(_bound, true)) {
        if (_rewardButton)
            _rewardButton->OnClick.Add(this, &FreeStuffSocialProviderEntry::CollectWeeklyReward);
        // The provider is not looked at: whichever one connects, the refresh asks about Facebook
        // itself.
        AppManagers::Auth().OnProviderConnected.Add(this, [this](Auth::AuthProvider) { OnProviderConnected(); });
    }
    ShopWidget::BuildElement(std::move(data), index, std::move(onUpdateLayout));
}

void FreeStuffSocialProviderEntry::OnProviderConnected() {
    // The subscription lasts for the tile's life, so the event can arrive while there is no cell
    // to show.
    if (ShopWidgetData)
        RefreshWidget();
}

void FreeStuffSocialProviderEntry::RefreshWidget() {
    const bool connected = IsConnectedToFacebook();
    const Shared<Tarnox::ProductData> product = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    ProductData = product;
    if (_imageLoader && product && !product->Icon.empty())
        _imageLoader->Request(product->Icon, nullptr);
    // The two groups get opposite values from one reading of the connection, so they are never
    // both switched on by a refresh.
    if (_getRewardWidgets)
        _getRewardWidgets->SetActive(connected);
    if (_connectWidgets)
        _connectWidgets->SetActive(!connected);
}

void FreeStuffSocialProviderEntry::CollectWeeklyReward() {
    // Only this week's gift, however the button was reached: a collected one never pays twice.
    if (!ShopWidgetData || !ShopManager::IsFacebookWeeklyGiftAvailable())
        return;
    // The badge goes as soon as collecting starts, without waiting for the purchase to complete.
    AppManagers::InGameNotifications().RemoveNotification(InGameNotificationsHelper::WeeklyFacebookGift(),
                                                          UINotificationType::Generic);
    TryToPurchase(ShopWidgetData->Product(), RewardOrigin::FacebookConnect);
}

void FreeStuffSocialProviderEntry::HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) {
    // Purchases of unrelated products stop here, before the gift is marked as collected.
    if (!product || !ShopWidgetData || !InterestedInProduct(*product))
        return;
    // In the frame of the grant, so that a kill after it can neither lose the gift nor pay it twice.
    ShopManager::CollectWeeklyFacebookGift();
    // Asked after the gift is marked, because the answer depends on whether one is still
    // available. A connected player's tile is then hidden, while an unconnected one may stay as an
    // invitation.
    if (ShouldShowWidget(*ShopWidgetData))
        return RefreshWidget();
    Owner().SetActive(false);
    _onUpdateLayout(Ref<ShopWidget>(this));
}

void FreeStuffSocialProviderEntry::OnDestroy() {
    ShopWidget::OnDestroy();
    // The handler captures this and the auth manager is shared by the app, so a handler left
    // behind would be called on a destroyed tile.
    AppManagers::Auth().OnProviderConnected.RemoveAll(this);
    if (_rewardButton)
        _rewardButton->OnClick.RemoveAll(this);
}
VORN_REFLECT(FreeStuffSocialProviderEntry, ShopWidget) {
    FIELDS(_rewardButton, _getRewardWidgets, _connectWidgets, _imageLoader);
}

} // namespace VORN::Tarnox
