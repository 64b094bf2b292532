#include "meta/economy/Spending.h"

#include "core/EngineLog.h"
#include "meta/economy/ShopManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"

namespace VORN::Tarnox {

PurchaseEventData ShopManager::Pay(Payment payment) {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    if (!profile || (payment.CanHappen && !payment.CanHappen()))
        return PurchaseEventData::BuildFailure(std::move(payment.Product), PurchaseError::ProductNotFound);
    WalletModel& wallet = *profile->Wallet;
    const Currency& price = payment.Price;
    if (!wallet.CanAfford(price)) {
        const Currency missing = wallet.GetMissingCurrency(price);
        if (payment.Shortfall.Show && _shortfall)
            _shortfall->Offer(missing.CurrencyType, missing.Value, payment.Product, payment.Shortfall.Closed);
        return PurchaseEventData::BuildInsufficientFunds(std::move(payment.Product), missing);
    }
    // The wallet's listeners hear of the charge before the act; an error in either is logged, and what was paid for
    // still happens.
    if (price.CurrencyType != CurrencyType::None)
        Guarded([&] { wallet.RemoveCurrency(price, payment.Origin); });
    if (payment.Act)
        Guarded(payment.Act);
    return PurchaseEventData::BuildSuccess(std::move(payment.Product));
}

void ShopManager::DismissShortfallOffer(bool unpause) {
    if (_shortfall)
        _shortfall->Dismiss(unpause);
}

void ShopManager::OfferCurrency(CurrencyType type) {
    if (_shortfall)
        _shortfall->Offer(type, 1, nullptr, {});
}

} // namespace VORN::Tarnox
