#pragma once

#include "meta/store/widgets/ProductWidgets.h"

namespace VORN::Tarnox {

/// Always the next value pack of the shop's group: the first that the player does not own. Buying it moves the tile
/// to the one after; once all are owned the tile goes.
class DynamicBundleShopWidget final : public ProductShopWidget {
public:
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;
    void RefreshWidget() override;
    void HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) override;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
