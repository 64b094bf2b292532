#pragma once

#include "core/OrderedMap.h"
#include "foundation/common/AssetSystem.h"
#include "ui/navigation/ProductViewConfigMapping.h"
#include "ui/navigation/PromotionPopupTypeMapping.h"
#include "ui/navigation/SliceViewConfigMapping.h"
#include "ui/navigation/ViewConfig.h"
#include "ui/navigation/ViewConfigId.h"
#include "ui/navigation/ViewConfigMapping.h"

namespace VORN::Tarnox {

struct UIDialogWindowStateInfo;

/// The views that are always in memory and so open at once, and the tables that pick a view for a kind of thing.
class ViewConfigLibrary : public AssetSystem {
public:
    /// Null for a view that has to be loaded.
    Ref<ViewConfig> GetView(std::string_view id) const;
    /// Empty for a view that is not listed.
    ViewConfigId GetViewId(const ViewConfig* viewConfig) const;
    const std::vector<ViewConfigMapping>& GetViewConfigMapping() const { return _views; }

    // Each gives the view id of the first row for that type, or an empty text.
    std::string GetViewConfigByRewardType(RewardType type) const;
    std::string GetInspectViewForProductType(ProductType type) const;
    std::string GetViewPromotionType(PromotionPopupType type) const;

    static void ShowDialog(Shared<UIDialogWindowStateInfo> info);

private:
    VORN_REFLECTED;

    void OnEnable() override;

    std::vector<ViewConfigMapping> _views; ///< Each id once, as written in the view's file name.
    std::vector<SliceViewConfigMapping> _rewardViews;
    std::vector<ProductViewConfigMapping> _inspectViews;
    std::vector<PromotionPopupTypeMapping> _promotionViews;
    OrderedMap<std::string, Ref<ViewConfig>> _viewsById; ///< Of `_views`.
};

} // namespace VORN::Tarnox
