#pragma once

#include "meta/store/widgets/ProductWidget.h"
#include "meta/store/widgets/ShopWidget.h"

namespace VORN::Tarnox {

class VORNButton;

/// The coin doubler, while the player does not hold it.
class CoinDoublerShopWidget final : public ShopWidget {
public:
    /// The modifier is named by the product's main item.
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;
    void RefreshWidget() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;
    Ref<ProductWidget> _productWidget;
    Ref<VORNButton> _button; ///< Runs the cell's action; may be unset.
};

} // namespace VORN::Tarnox
