#pragma once

#include "meta/shared/banners/BannerSource.h"
#include "records/economy/Currency.h"
#include "records/economy/RewardOrigin.h"

#include <map>

namespace VORN::Tarnox {

/// A banner for each currency that the wallet receives.
class CurrencyBanners final : public BannerSource {
public:
    void SubscribeBanners(DropdownPanel& panel) override;

private:
    VORN_REFLECTED;

    void HandleCurrencyUpdated(const Currency& currency, int amount, RewardOrigin);

    Ref<DropdownPanel> _panel; ///< Beside it; set as it subscribes.
    /// What each currency's banner in the queue will tell: amounts that arrive before it drops join it, so that a
    /// reward multiplied on its screen is told whole rather than as it first came.
    std::map<CurrencyType, int64_t> _untoldCurrency;
};

} // namespace VORN::Tarnox
