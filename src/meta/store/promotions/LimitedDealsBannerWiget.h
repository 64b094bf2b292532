#pragma once

#include "meta/store/widgets/BannerShopWidget.h"
#include "records/economy/Currency.h"

namespace VORN::Tarnox {

/// A plain banner, shown while any promotion has a default shop tile.
class LimitedDealsBannerWiget final : public BannerShopWidget {
public:
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
