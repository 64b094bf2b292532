#include "meta/store/CurrencyBanners.h"

#include "core/Reflect.h"
#include "meta/economy/currency/CurrencyDropdown.h"
#include "meta/shared/banners/DropdownPanel.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace VORN::Tarnox {

void CurrencyBanners::SubscribeBanners(DropdownPanel& panel) {
    _panel = &panel;
    AppManagers::Profiles().Current->Wallet->OnCurrencyUpdated.Add(this, &CurrencyBanners::HandleCurrencyUpdated);
}

void CurrencyBanners::HandleCurrencyUpdated(const Currency& currency, int amount, RewardOrigin) {
    if (amount <= 0 || !_panel)
        return;
    const CurrencyType type = currency.CurrencyType;
    int64_t& untold = _untoldCurrency[type];
    const bool waiting = untold > 0;
    untold += amount;
    if (waiting)
        return;
    const bool queued = _panel->QueueDropdown(DropdownType::CurrencyDropdown, [this, currency, type](Dropdown& banner) {
        const int64_t total = std::exchange(_untoldCurrency[type], 0);
        dynamic_cast<CurrencyDropdown&>(banner).Initialize(
            currency, static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max())));
    });
    if (!queued)
        untold = 0; // Banners are not allowed now: nothing waits to be told.
}

VORN_REFLECT(CurrencyBanners, BannerSource) {}

} // namespace VORN::Tarnox
