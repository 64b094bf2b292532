#pragma once

#include "content/gamedata/AssetCollection.h"
#include "core/Task.h"
#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/screens/ShopScrollablePanel.h"
#include "meta/store/screens/StorePanel.h"
#include "ui/scrolling/UIRecycleScrolling.h"

namespace VORN::Tarnox {

struct ShopLayoutData;
struct ShopSectionStateInfo;

/// The Store tab: the shop's "shopLayout". Opened with a section in the navigation, it shows that section first.
class ShopPanel final : public ShopScrollablePanel {
public:
    const std::vector<Shared<ShopLayoutData>>* GetLayoutData() const override;

protected:
    void OnEnable() override;

private:
    VORN_REFLECTED;

    Shared<ShopSectionStateInfo> _shownSection; ///< The payload already shown, so that changing tabs leaves the page.
};

} // namespace VORN::Tarnox
