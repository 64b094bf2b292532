#pragma once

#include "meta/store/promotions/PromotionBannerWidget.h"
#include "meta/store/widgets/BannerShopWidget.h"
#include "records/economy/Currency.h"

namespace VORN::Tarnox {

struct ScheduledPromotionData;

/// A banner for a sale of one currency: the cell's promotion when it has one, else the first running sale of packs
/// of that currency.
class SalesBannerWidget final : public PromotionBannerWidget {
public:
    Shared<ScheduledPromotionData> FindValidPromotionData(const Tarnox::ShopWidgetData& data) const override;

private:
    VORN_REFLECTED;
    CurrencyType _currencyType = CurrencyType::Coins; ///< The currency whose packs the sale sells.
};

} // namespace VORN::Tarnox
