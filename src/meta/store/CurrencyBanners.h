#pragma once

#include "meta/shared/banners/BannerSource.h"
#include "records/economy/Currency.h"
#include "records/economy/RewardOrigin.h"

namespace VORN::Tarnox {

/// A banner for each gain of a currency in the wallet, one after the other, each telling its own amount.
class CurrencyBanners final : public BannerSource {
public:
    void SubscribeBanners(DropdownPanel& panel) override;

private:
    VORN_REFLECTED;

    void HandleCurrencyUpdated(const Currency& currency, int amount, RewardOrigin);

    Ref<DropdownPanel> _panel; ///< Beside it; set as it subscribes.
};

} // namespace VORN::Tarnox
