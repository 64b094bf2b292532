/*
 * Turns gains in the current profile's wallet into queued banners.
 */
#include "meta/store/CurrencyBanners.h"

#include "core/Reflect.h"
#include "meta/economy/currency/CurrencyDropdown.h"
#include "meta/shared/banners/DropdownPanel.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"

namespace VORN::Tarnox {

void CurrencyBanners::SubscribeBanners(DropdownPanel& panel) {
    // Set before subscribing, so that the handler finds its panel from the first update on.
    _panel = &panel;
    AppManagers::Profiles().Current->Wallet->OnCurrencyUpdated.Add(this, &CurrencyBanners::HandleCurrencyUpdated);
}

void CurrencyBanners::HandleCurrencyUpdated(const Currency& currency, int amount, RewardOrigin) {
    // Only gains are told: 50 queues a banner, while 0 or -50 does not.
    if (amount <= 0 || !_panel)
        return;
    // Currency and amount are captured by value, so the function does not depend on this call's
    // arguments. The cast throws if the panel hands over another kind of banner.
    _panel->QueueDropdown(DropdownType::CurrencyDropdown, [currency, amount](Dropdown& banner) {
        dynamic_cast<CurrencyDropdown&>(banner).Initialize(currency, amount);
    });
}

VORN_REFLECT(CurrencyBanners, BannerSource) {}

} // namespace VORN::Tarnox
