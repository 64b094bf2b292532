#pragma once

#include "meta/store/promotions/PromotionWidgetInfo.h"
#include "meta/store/promotions/SmartPromotionGroupWidget.h"
#include "meta/store/widgets/ShopWidget.h"

namespace VORN::Tarnox {

class ShopLayoutGroupCollection;

/// A promotion's products in rows of `WidgetLayoutCellSize.SizeX` slots, each slot a tile of its own bound to a cell
/// made for its product. It builds its rows anew at every refresh, returning its slots before their rows.
class SingleItemSlotsShopWidget final : public ShopWidget {
public:
    static constexpr const char* LayoutGroupRowName = "widget_rowLayoutGroup";

    void CleanupElement() override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           Delegate<bool> onViewportCatcherChange) override;
    void BuildElement(Shared<Tarnox::ShopWidgetData> data, int index, LayoutCallback onUpdateLayout) override;
    void RefreshWidget() override;

    /// 0 without products; a partial last row counts.
    int NumberOfRows() const;
    const std::vector<PromotionWidgetInfo>& ShopWidgetsInfo() const { return _shopWidgetsInfo; }

protected:
    void OnDestroy() override;

private:
    VORN_REFLECTED;
    void CleanupContent();
    void FitHeight();
    void BuildRow(int row);
    void BuildSlot(Transform& row, const Shared<Tarnox::ProductData>& product);
    Ref<Transform> Spawn(Transform& original, Transform& parent) {
        return _promoWidgetSpawnPool.Spawn(original, parent, _useWidgetSpawnPool, _spawnPoolName);
    }

    std::string _spawnPoolName = "OffersWidgetPool";
    Ref<ShopWidget> _slotTemplate;
    Ref<ShopLayoutGroupCollection> _layoutGroupCollection;
    bool _useWidgetSpawnPool = false;
    Ref<Transform> _rootTransform;

    std::vector<PromotionWidgetInfo> _shopWidgetsInfo;
    PromotionWidgetSpawner _promoWidgetSpawnPool;
    std::vector<Shared<Tarnox::ProductData>> _products;
    std::string _promotionId;
    int _numItemsPerRow = 1;
    Ref<Camera> _renderCamera, _orthoCamera;
    Ref<Transform> _modelRoot;
    bool _destroying = false;
};

} // namespace VORN::Tarnox
