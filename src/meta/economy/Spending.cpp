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
        return PurchaseEventData::BuildFailure(std::move(payment.Product), PurchaseError::Unavailable);
    WalletModel& wallet = *profile->Wallet;
    const Currency& price = payment.Price;
    const bool charges = price.CurrencyType != CurrencyType::None;
    if (charges && !wallet.CanAfford(price)) {
        const Currency missing = wallet.GetMissingCurrency(price);
        if (payment.Shortfall.Show && _shortfall)
            _shortfall->Offer(missing.CurrencyType, missing.Value, payment.Product, payment.Shortfall.Closed);
        return PurchaseEventData::BuildInsufficientFunds(std::move(payment.Product), missing);
    }
    // The wallet's listeners hear of the charge before the act; an error of theirs is logged and changes nothing.
    if (charges)
        wallet.RemoveCurrency(price, payment.Origin);
    try {
        if (payment.Act)
            payment.Act();
    } catch (...) {
        EngineLog::Unhandled(std::current_exception());
        // What was paid for did not happen: the player gets the price back, with the balance's expiry as it stands.
        if (charges)
            wallet.AddCurrency(price.CurrencyType, price.Value, payment.Origin,
                               wallet.Currencies.ValueOr(price.CurrencyType).ExpirationValue);
        return PurchaseEventData::BuildFailure(std::move(payment.Product), PurchaseError::ActFailed);
    }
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
