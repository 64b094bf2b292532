#pragma once

#include "content/gamedata/AssetCollection.h"
#include "core/Task.h"
#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/screens/ShopLayoutGroupCollection.h"
#include "meta/store/screens/ShopWidgetInfo.h"
#include "meta/store/screens/StorePanel.h"
#include "ui/scrolling/IRecycleScrollingProvider.h"
#include "ui/scrolling/UIRecycleScrolling.h"
#include "ui/scrolling/UIRecycleScrollingElement.h"

namespace VORN {

class Camera;
} // namespace VORN

namespace VORN::Tarnox {

class ScrollListSnapping;
class ShopWidget;
class ShopWidgetCollection;
struct InGameNotificationInstance;
struct ShopLayoutData;
struct ShopWidgetData;

/// A store page built from the shop's game data: one slot for each cell that its tile type shows, in sections, of which
/// only the slots near the view hold a live tile. It is built when created and again each time that the game data is
/// processed, and then scrolls to the first tile whose badge is unseen. The screen owns it; main thread only.
class ShopScrollablePanel : public StorePanel, public IRecycleScrollingProvider {
public:
    /// Throws the old page away and builds it from the game data.
    void BuildShopPage();
    /// Drops the slots of the cells that are no longer shown, and builds the live tiles again.
    virtual void HandleOnRefreshShop();
    /// Null when the game data has no such list.
    virtual const std::vector<Shared<ShopLayoutData>>* GetLayoutData() const = 0;

    int GetNumberOfChildren(UIRecycleScrolling& list) override;
    Ref<Transform> GetElementParent(UIRecycleScrolling& list, int index) override;
    Ref<UIRecycleScrollingElement> GetElementTemplate(UIRecycleScrolling& list, int index) override;
    void BuildElement(UIRecycleScrollingElement& element, int index) override;

    const std::vector<ShopWidgetInfo>& WidgetInfo() const { return _widgetInfo; }
    const std::vector<Ref<SceneObject>>& LayoutGroups() const { return _shopLayoutGroups; }
    /// The index of the first cell whose badge is unseen; -1 when none is.
    int FindSnapToPosition() const;
    /// Jumps the page to that section of the layout, once the layout is done, in place of the scroll to an unseen
    /// badge. Returns false, and leaves the page, when it has no such section.
    bool ShowSection(std::string_view identifier);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override { _purchaseFlowController.Tick(); }
    virtual void AddShopWidget(Ref<Transform> parent, const Shared<ShopWidgetData>& widgetData);

    Delegate<bool> _onHandleViewportChange; ///< Handed to each tile; unset where no tile reports its view.

private:
    VORN_REFLECTED;
    Ref<Transform> AddShopLayoutGroup(const std::string& layoutName);
    void HideEmptyLayoutGroups();
    void SetCorrectSiblingOrder();
    void OnWidgetVisibilityUpdate(Ref<ShopWidget> widget);
    void OnDataProcessed() { BuildShopPage(); }
    Routine Snap(Ref<RectTransform> element);
    Routine JumpTo(Ref<RectTransform> element);

    Ref<ScrollListSnapping> _scrollListSnapping; ///< May be unset: then it does not scroll.
    Ref<Transform> _panelRoot;
    Ref<UIRecycleScrolling> _recycleScrolling;
    Ref<Camera> _renderCamera, _orthoCamera; ///< May be unset.
    Ref<ShopLayoutGroupCollection> _shopLayoutGroupCollection;
    Ref<ShopWidgetCollection> _shopWidgetCollection;
    Ref<Transform> _modelRoot; ///< May be unset.

    std::vector<Ref<SceneObject>> _shopLayoutGroups;
    std::vector<ShopWidgetInfo> _widgetInfo;
    RoutineId _snapRoutine = 0;
    PurchaseFlowController _purchaseFlowController;
};

} // namespace VORN::Tarnox
