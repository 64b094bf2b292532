/*
 * Keeps a label on a product card in step with the wallet balance of the currency that the card
 * sells. Setting the product picks the currency, and enabling the card subscribes to wallet
 * updates. Both also write the label, so they may come in either order. Disabling the card drops
 * the subscription.
 */
#include "meta/store/widgets/CurrencyProductWidget.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/WalletModel.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/powers/UpgradesModel.h"
#include "records/time/AppTime.h"
#include "ui/UIHelper.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void CurrencyProductWidget::SetProductItemVisuals(const Tarnox::ProductData& product) {
    ProductWidget::SetProductItemVisuals(product);
    if (!_ownedCurrencyText)
        return;
    const Shared<RewardItemData> item = product.GetMainItem();
    // A product without a main item gives None, which makes WriteOwned leave the label as it is.
    _currencyType = item ? Currency::ToCurrency(item->ID) : CurrencyType::None;
    WriteOwned();
}

// Writes only once label, profile, wallet and currency are all there, so a card enabled before it
// has a product simply waits for SetProductItemVisuals.
void CurrencyProductWidget::WriteOwned() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    if (_ownedCurrencyText && profile && profile->Wallet && _currencyType != CurrencyType::None)
        _ownedCurrencyText->SetText(std::to_string(profile->Wallet->GetCurrency(_currencyType)));
}

void CurrencyProductWidget::OnEnable() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    if (!_ownedCurrencyText || !profile || !profile->Wallet)
        return;
    // _currencyType is read when the event fires, not when the handler is added, so a card given
    // another product follows the new currency without subscribing again.
    profile->Wallet->OnCurrencyUpdated.Add(this, [this](const Currency& currency, int, RewardOrigin) {
        if (currency.CurrencyType == _currencyType)
            WriteOwned();
    });
    // Changes made while the card was disabled were not heard, so the balance is read afresh.
    WriteOwned();
}

void CurrencyProductWidget::OnDisable() {
    if (const Shared<ProfileModel>& profile = AppManagers::Profiles().Current; profile && profile->Wallet)
        profile->Wallet->OnCurrencyUpdated.RemoveAll(this);
}
VORN_REFLECT(CurrencyProductWidget, ProductWidget) {
    FIELDS(_ownedCurrencyText);
}

} // namespace VORN::Tarnox
