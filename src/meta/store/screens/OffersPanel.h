#pragma once

#include "content/gamedata/AssetCollection.h"
#include "core/Task.h"
#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/screens/ShopScrollablePanel.h"
#include "meta/store/screens/StorePanel.h"
#include "ui/scrolling/UIRecycleScrolling.h"

namespace VORN::Tarnox {

struct ShopLayoutData;

/// The Offers tab: the shop's "offersLayout". While its event-coins tile is out of view, the top bar shows the
/// player's event coins.
class OffersPanel final : public ShopScrollablePanel {
public:
    const std::vector<Shared<ShopLayoutData>>* GetLayoutData() const override;
    void ViewFullyShown() override;
    void HandleShowEventCoinsBar(bool inViewport);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;
    bool _inViewPort = true;
};

} // namespace VORN::Tarnox
