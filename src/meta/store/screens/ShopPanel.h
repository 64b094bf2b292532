#pragma once

#include "content/gamedata/AssetCollection.h"
#include "core/Task.h"
#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/screens/ShopScrollablePanel.h"
#include "meta/store/screens/StorePanel.h"
#include "ui/scrolling/UIRecycleScrolling.h"

namespace VORN::Tarnox {

struct ShopLayoutData;

/// The Store tab: the shop's "shopLayout".
class ShopPanel final : public ShopScrollablePanel {
public:
    const std::vector<Shared<ShopLayoutData>>* GetLayoutData() const override;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
