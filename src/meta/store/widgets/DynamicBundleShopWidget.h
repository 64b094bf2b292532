#pragma once

#include "meta/store/widgets/ProductShopWidget.h"
#include "meta/store/widgets/ProductWidget.h"

namespace VORN::Tarnox {

/// Always the next value pack of the shop's group: the first that the player does not own. Buying it moves the tile
/// to the one after; once all are owned the tile goes.
class DynamicBundleShopWidget final : public ProductShopWidget {
public:
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;
    void RefreshWidget() override;
    void HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) override;
    void CleanupElement() override;

private:
    VORN_REFLECTED;
    Ref<PurchaseDisplay> _purchaseDisplay; ///< May be unset.
    Ref<VORNButton> _purchaseFlowButton;   ///< May be unset; buys the pack shown.
};

} // namespace VORN::Tarnox
