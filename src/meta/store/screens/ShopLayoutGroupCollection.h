#pragma once

#include "content/gamedata/AssetCollection.h"
#include "engine/scene/RectTransform.h"
#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/screens/StorePanel.h"
#include "ui/scrolling/UIRecycleScrolling.h"

namespace VORN::Tarnox {

/// The section templates of a store page by name, such as "widget_rowLayoutGroup" and "widget_gridLayoutGroup".
class ShopLayoutGroupCollection final : public AssetCollection<RectTransform> {};

} // namespace VORN::Tarnox
