#pragma once

#include "content/gamedata/AssetCollection.h"
#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/widgets/LayoutCellSize.h"
#include "ui/scrolling/UIRecycleScrolling.h"
#include "ui/scrolling/UIRecycleScrollingElement.h"

namespace VORN {

class Camera;
} // namespace VORN

namespace VORN::Tarnox {

struct ScheduledPromotionData;
struct ShopWidgetData;
inline constexpr LayoutCellSize Size3x1{3, 1}; ///< A whole line.
inline constexpr LayoutCellSize Size1x1{1, 1};

/// A tile of a store page, bound to one cell of the shop's game data. Its host asks the template whether a cell is
/// shown at all, then binds an instance with `BuildElement`; the tile refreshes itself when a product that concerns it
/// is bought anywhere, or hides itself and tells its host, which drops its slot.
class ShopWidget : public UIRecycleScrollingElement {
public:
    using LayoutCallback = Delegate<Ref<ShopWidget>>;

    /// Asked on the template.
    virtual bool ShouldShowWidget(const ShopWidgetData&) { return true; }
    /// The badge path of the cell; empty without a promotion.
    virtual std::string GetBreadcrumbNotificationPath(const ShopWidgetData& data);
    /// The host's cameras and model root, for a tile that shows a model, and its callback for a tile that tells
    /// whether it is in view; before each binding. Any may be unset.
    virtual void SetRenderElements(Ref<Camera> /*renderCamera*/, Ref<Transform> /*modelRoot*/,
                                   Ref<Camera> /*orthoCamera*/, Delegate<bool> /*onViewportCatcherChange*/) {}
    virtual void BuildElement(Shared<ShopWidgetData> data, int index, LayoutCallback onUpdateLayout);
    virtual void HandlePurchaseCompleted(const Shared<ProductData>& product);
    virtual void RefreshWidget() = 0;
    virtual void HandleOnClickPurchaseButton();
    virtual bool InterestedInProduct(const ProductData& product);
    /// The promotion that backs a cell now, or null.
    virtual Shared<ScheduledPromotionData> FindValidPromotionData(const Tarnox::ShopWidgetData& data) const;

    void Refresh() { RefreshWidget(); }
    /// Ignored without a product, or while this tile's last purchase is going on.
    void TryToPurchase(Shared<Tarnox::ProductData> productData, RewardOrigin origin);
    /// From the tap on this tile until its purchase has failed or its reward view has closed.
    bool IsPurchaseInProgress() const { return _isPurchaseInProgress; }
    /// Whether a skin in a bundle makes a tile that sells `data` refresh.
    static bool CompareBaseSkinnables(const RewardItemData& item, const Tarnox::ProductData& data);

    LayoutCellSize WidgetLayoutCellSize; ///< The cells that it takes in a grid.
    int Index = 0;
    Shared<Tarnox::ShopWidgetData> ShopWidgetData; ///< Null before the first binding.
    Shared<Tarnox::ProductData> ProductData;       ///< What it shows or sells now; set by each kind.

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override { _purchaseFlowController.Tick(); }

    LayoutCallback _onUpdateLayout;
    PurchaseFlowController _purchaseFlowController;

private:
    VORN_REFLECTED;
    bool _isPurchaseInProgress = false;
};

} // namespace VORN::Tarnox
