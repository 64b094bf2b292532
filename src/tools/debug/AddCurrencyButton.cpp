/*
 * Adds the amount and currency set on the component to the current profile's wallet at each call,
 * with no check of the amount here.
 */
#include "tools/debug/AddCurrencyButton.h"

#include "core/Reflect.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"
#include "ui/localization/LocalizationHelper.h"

namespace VORN::Tarnox {

void AddCurrencyButton::AddCurrency() {
    AppManagers::Profiles().Current->Wallet->AddCurrency(_currencyType, _addedAmount, RewardOrigin::Default);
}

VORN_REFLECT(AddCurrencyButton, Component) {
    FIELDS(_currencyType, _addedAmount);
    METHOD(AddCurrency);
}

} // namespace VORN::Tarnox
