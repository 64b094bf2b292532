/*
 * Drives a tile that offers a reward for a video through the ad control placed on it. Building the
 * tile subscribes once to the control's success event, and a refresh writes the texts and
 * initializes the control with its placement. Each watched video comes back to UpdateAd, which
 * initializes the control again.
 */
#include "meta/store/widgets/FreeRewardAdBasedShop.h"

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
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

namespace {

// An empty key hides the label's whole object instead of leaving old text on it.
void SetLabel(const Ref<RichTextLocalized>& label, const std::string& key) {
    if (!label)
        return;
    label->Owner().SetActive(!key.empty());
    if (!key.empty())
        label->SetKey(key);
}
} // namespace

void FreeRewardAdBasedShop::BuildElement(Shared<Tarnox::ShopWidgetData> data, int index,
                                         LayoutCallback onUpdateLayout) {
    // Bound once for the tile's life; each video watched brings the next offer.
    if (_adsWatchingControl && !std::exchange(_listening, true))
        _adsWatchingControl->OnAdWatchedSuccess.Add(this,
                                                    [this](const Shared<RewardItemData>& reward) { UpdateAd(reward); });
    ShopWidget::BuildElement(std::move(data), index, std::move(onUpdateLayout));
}

void FreeRewardAdBasedShop::RefreshWidget() {
    UpdateTexts();
    UpdateAd();
}

void FreeRewardAdBasedShop::UpdateTexts() {
    SetLabel(_headlineText, ShopWidgetData ? ShopWidgetData->Text : std::string());
    SetLabel(_descriptionText, ShopWidgetData ? ShopWidgetData->Description : std::string());
}

// The reward is ignored: the parameter only lets the success event and a plain refresh share this
// path.
void FreeRewardAdBasedShop::UpdateAd(const Shared<RewardItemData>&) {
    const Shared<AdPlacementData> placement =
        _adsWatchingControl ? AdPlacementsManager::GetAdPlacementData(_adsWatchingControl->GetAdPlacementOptionsId())
                            : nullptr;
    // An unset control also ends here, since it gives a null placement, so the control can be used
    // below without another test.
    if (!placement) {
        Owner().SetActive(false);
        return;
    }
    _adsWatchingControl->Initialize(placement);
}

void FreeRewardAdBasedShop::OnDestroy() {
    ShopWidget::OnDestroy();
    if (_adsWatchingControl) {
        // Unsubscribed before Dismiss, so nothing that dismissing sets off can call back into the
        // tile.
        _adsWatchingControl->OnAdWatchedSuccess.RemoveAll(this);
        _adsWatchingControl->Dismiss();
    }
}

VORN_REFLECT(FreeRewardAdBasedShop, ShopWidget) {
    FIELDS(_adsWatchingControl, _headlineText, _descriptionText);
}

} // namespace VORN::Tarnox
