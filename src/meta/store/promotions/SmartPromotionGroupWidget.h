#pragma once

#include "meta/store/promotions/PromotionWidgetInfo.h"
#include "meta/store/widgets/LayoutCellSize.h"
#include "meta/store/widgets/ShopWidget.h"
#include "meta/store/widgets/ShopWidgetCollection.h"

namespace VORN {

class SpawnPool;
} // namespace VORN

namespace VORN::Tarnox {

class ShopLayoutGroupCollection;
struct ScheduledPromotionData;

/// Where the tiles and sections of a promotion group or a row of slots come from and go back to: the named pool when
/// the widget asks for one, else fresh copies, destroyed on their return. Main thread only.
class PromotionWidgetSpawner {
public:
    /// A copy of `original` under `parent`, or null.
    Ref<Transform> Spawn(Transform& original, Transform& parent, bool pooled, const std::string& poolName);
    /// To the pool that gave it, else hidden and destroyed.
    void Despawn(Transform& instance);

private:
    Ref<SpawnPool> _pool; ///< Null until a pooled spawn.
};

/// A cell of the offers page that stands for a whole promotion group: a tile for each of the group's promotions that
/// runs now with a shop display, the wide ones first, each in a row of its own, then the small ones in one grid. A
/// tile goes once its promotion is sold out, and the group asks its page to lay out again once it is empty.
class SmartPromotionGroupWidget final : public ShopWidget {
public:
    static constexpr const char* LayoutGroupRowName = "widget_rowLayoutGroup";
    static constexpr const char* LayoutGroupGridName = "widget_gridLayoutGroup";
    static constexpr float SectionSpacing = 24; ///< Between its tiles, as its template lays them out.

    void CleanupElement() override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           Delegate<bool> onViewportCatcherChange) override;
    void BuildElement(Shared<Tarnox::ShopWidgetData> data, int index, LayoutCallback onUpdateLayout) override;
    void HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) override;
    void RefreshWidget() override;
    bool InterestedInProduct(const Tarnox::ProductData& product) override;

    bool IsEmpty() const { return _widgetsInfo.empty(); }
    const std::vector<PromotionWidgetInfo>& WidgetsInfo() const { return _widgetsInfo; }

protected:
    void OnDestroy() override;

private:
    VORN_REFLECTED;
    void BuildGroup();
    void BuildTiles();
    /// Sizes itself and its page's slot to its tiles.
    void FitSlot();
    void CleanupContent();
    /// Whether it removed a tile.
    bool UpdateGroupContent();
    void Offer(std::vector<PromotionWidgetInfo>& list, const PromotionWidgetInfo& info, LayoutCellSize size);
    Ref<Transform> AddLayoutGroup(const char* layoutName);
    void AddWidget(Ref<Transform> parent, PromotionWidgetInfo info);
    Ref<Transform> Spawn(Transform& original, Transform& parent) {
        return _promoWidgetSpawnPool.Spawn(original, parent, _useWidgetSpawnPool, _spawnPoolName);
    }

    std::string _spawnPoolName = "OffersWidgetPool";
    Ref<ShopLayoutGroupCollection> _shopLayoutGroupCollection;
    Ref<ShopWidgetCollection> _shopWidgetCollection;
    Ref<Transform> _contentRoot;
    bool _useWidgetSpawnPool = false; ///< Tiles and sections come from the named pool, and go back to it.

    std::vector<Shared<ScheduledPromotionData>> _groupPromotions;
    std::vector<PromotionWidgetInfo> _shopWidgets1x1, _shopWidgets3x1;
    std::vector<Ref<Transform>> _usedLayoutGroups;
    std::vector<PromotionWidgetInfo> _widgetsInfo;
    std::string _groupId;
    int _globalIndex = 0;
    PromotionWidgetSpawner _promoWidgetSpawnPool;
    Ref<Camera> _renderCamera, _orthoCamera;
    Ref<Transform> _modelRoot;
    bool _destroying = false; ///< Its tiles go with it then, and none goes back to the pool.
};

} // namespace VORN::Tarnox
