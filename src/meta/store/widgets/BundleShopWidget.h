#pragma once

#include "meta/store/widgets/ProductShopWidget.h"
#include "meta/store/widgets/ProductWidget.h"

namespace VORN::Tarnox {

/// A bundle for sale; as a value pack, only while it is the next of the value-pack group that the player does not
/// own, so that the packs are offered one at a time, in order.
class BundleShopWidget final : public ProductShopWidget {
public:
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;

private:
    VORN_REFLECTED;
    bool _isValuePack = false;
};

} // namespace VORN::Tarnox
