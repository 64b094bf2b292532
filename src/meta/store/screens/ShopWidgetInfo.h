#pragma once

#include "content/gamedata/AssetCollection.h"
#include "core/Task.h"
#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/screens/StorePanel.h"
#include "ui/scrolling/UIRecycleScrolling.h"

namespace VORN::Tarnox {

class ShopWidget;
class ViewportCatcher;
struct InGameNotificationInstance;
struct ShopWidgetData;

/// One kept cell of a page; its place in the page's list is its slot's index.
struct ShopWidgetInfo {
    Ref<Transform> Parent; ///< Its section, or the page's root.
    Ref<ShopWidget> WidgetTemplate;
    Shared<ShopWidgetData> Data;
    Shared<InGameNotificationInstance> InGameNotificationInstance; ///< Its badge; null without one.
    Ref<ViewportCatcher> ViewportCatcher; ///< The template's; null without one. Its live tile reports through it.
    std::string Section;                  ///< The identifier of its section in the shop's layout.
};

} // namespace VORN::Tarnox
