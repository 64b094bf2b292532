/*
 * Implements two free-reward tiles: one pays for watching a video, the other gives a weekly gift
 * tied to a Facebook connection. Both subscribe once, on their first build, and unsubscribe on
 * destruction, while refreshes only update what is shown. The video tile leaves offer and reward
 * to its ad control. The gift tile goes through the shop's purchase path and marks the week only
 * when that purchase completes.
 */
#include "meta/store/widgets/FreeStuffWidgets.h"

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
#include "records/menus/InGameNotificationsHelper.h"
#include "services/accounts/AuthManager.h"
#include "services/analytics/privacy/DataProtectionManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/text/Localized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

namespace {

// Switches the object on as well as off, so a label hidden for an empty key returns when a later
// cell has text.
void SetLabel(const Ref<RichTextLocalized>& label, const std::string& key) {
    if (!label)
        return;
    label->Owner().SetActive(!key.empty());
    if (!key.empty())
        label->SetKey(key);
}

bool IsConnectedToFacebook() {
    return AppManagers::Auth().IsConnectedToProvider(Auth::AuthProvider::Facebook);
}

} // namespace

// The success handler stays in place when the tile is built again with other data; only the first
// build that finds a control adds it.
void FreeRewardAdBasedShop::BuildElement(Shared<Tarnox::ShopWidgetData> data, int index,
                                         LayoutCallback onUpdateLayout) {
    // Bound once for the tile's life; each video watched brings the next offer.
    if (_adsWatchingControl && !std::exchange(_listening, true))
        _adsWatchingControl->OnAdWatchedSuccess.Add(this,
                                                    [this](const Shared<RewardItemData>& reward) { UpdateAd(reward); });
    ShopWidget::BuildElement(std::move(data), index, std::move(onUpdateLayout));
}

// The texts do not depend on the placement, so they are written even if UpdateAd then hides the
// tile.
void FreeRewardAdBasedShop::RefreshWidget() {
    UpdateTexts();
    UpdateAd();
}

void FreeRewardAdBasedShop::UpdateTexts() {
    SetLabel(_headlineText, ShopWidgetData ? ShopWidgetData->Text : std::string());
    SetLabel(_descriptionText, ShopWidgetData ? ShopWidgetData->Description : std::string());
}

// Called with a reward after a video and with the default null on a refresh; both do the same
// work, since the value is not read.
void FreeRewardAdBasedShop::UpdateAd(const Shared<RewardItemData>&) {
    const Shared<AdPlacementData> placement =
        _adsWatchingControl ? AdPlacementsManager::GetAdPlacementData(_adsWatchingControl->GetAdPlacementOptionsId())
                            : nullptr;
    // True for an unset control as well as for an unknown placement, which is why Initialize needs
    // no null test.
    if (!placement) {
        Owner().SetActive(false);
        return;
    }
    _adsWatchingControl->Initialize(placement);
}

void FreeRewardAdBasedShop::OnDestroy() {
    ShopWidget::OnDestroy();
    if (_adsWatchingControl) {
        // The handler goes first, so an event raised during Dismiss finds no listener here.
        _adsWatchingControl->OnAdWatchedSuccess.RemoveAll(this);
        _adsWatchingControl->Dismiss();
    }
}

// Checks run from the strictest down: privacy, then an available gift, then the invitation. For
// example, with the gift collected, a connected player gets false, while an unconnected one gets
// true if the profile allows social rewards.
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
    // The flag is set even when there is no reward button, because the sign-in subscription does
    // not need one.
    if (!std::exchange(_bound, true)) {
        if (_rewardButton)
            _rewardButton->OnClick.Add(this, &FreeStuffSocialProviderEntry::CollectWeeklyReward);
        AppManagers::Auth().OnProviderConnected.Add(this, [this](Auth::AuthProvider) { OnProviderConnected(); });
    }
    ShopWidget::BuildElement(std::move(data), index, std::move(onUpdateLayout));
}

// Swaps the invitation for the gift as soon as the player connects, without waiting for the page
// to be rebuilt.
void FreeStuffSocialProviderEntry::OnProviderConnected() {
    if (ShopWidgetData)
        RefreshWidget();
}

void FreeStuffSocialProviderEntry::RefreshWidget() {
    const bool connected = IsConnectedToFacebook();
    const Shared<Tarnox::ProductData> product = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    ProductData = product;
    // The icon is requested only when the product names one; otherwise the loader keeps what it
    // has.
    if (_imageLoader && product && !product->Icon.empty())
        _imageLoader->Request(product->Icon, nullptr);
    if (_getRewardWidgets)
        _getRewardWidgets->SetActive(connected);
    if (_connectWidgets)
        _connectWidgets->SetActive(!connected);
}

// Only starts the purchase. The week is marked in HandlePurchaseCompleted, so a purchase that does
// not complete leaves the gift available.
void FreeStuffSocialProviderEntry::CollectWeeklyReward() {
    // Only this week's gift, however the button was reached: a collected one never pays twice.
    if (!ShopWidgetData || !ShopManager::IsFacebookWeeklyGiftAvailable())
        return;
    AppManagers::InGameNotifications().RemoveNotification(InGameNotificationsHelper::WeeklyFacebookGift(),
                                                          UINotificationType::Generic);
    TryToPurchase(ShopWidgetData->Product(), RewardOrigin::FacebookConnect);
}

void FreeStuffSocialProviderEntry::HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) {
    // InterestedInProduct keeps another product's purchase from using up this week's gift.
    if (!product || !ShopWidgetData || !InterestedInProduct(*product))
        return;
    // In the frame of the grant, so that a kill after it can neither lose the gift nor pay it twice.
    ShopManager::CollectWeeklyFacebookGift();
    // Must come after the gift is marked, or the tile would still count it as available and stay.
    // The refresh serves a player who can still be invited to connect.
    if (ShouldShowWidget(*ShopWidgetData))
        return RefreshWidget();
    Owner().SetActive(false);
    // Runs last, once the tile is inactive, so the page lays out its cells without it.
    _onUpdateLayout(Ref<ShopWidget>(this));
}

void FreeStuffSocialProviderEntry::OnDestroy() {
    ShopWidget::OnDestroy();
    // Removes the handler that captured this from the app-wide auth manager, which a later sign-in
    // would otherwise still call.
    AppManagers::Auth().OnProviderConnected.RemoveAll(this);
    if (_rewardButton)
        _rewardButton->OnClick.RemoveAll(this);
}

VORN_REFLECT(FreeRewardAdBasedShop, ShopWidget) {
    FIELDS(_adsWatchingControl, _headlineText, _descriptionText);
}
VORN_REFLECT(FreeStuffSocialProviderEntry, ShopWidget) {
    // _bound is not listed, as it is run-time state that starts false for each new tile.
    FIELDS(_rewardButton, _getRewardWidgets, _connectWidgets, _imageLoader);
}

} // namespace VORN::Tarnox
