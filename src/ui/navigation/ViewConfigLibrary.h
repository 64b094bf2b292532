#pragma once

#include "core/OrderedMap.h"
#include "foundation/common/SystemProvider.h"
#include "ui/navigation/ViewConfig.h"

namespace VORN::Tarnox {

enum class ProductType;
enum class PromotionPopupType;
enum class RewardType;
struct UIDialogWindowStateInfo;

/// The views that are always in memory and so open at once, and the tables that pick a view for a kind of thing.
class ViewConfigLibrary : public AssetSystem {
public:
    /// Null for a view that has to be loaded.
    Ref<ViewConfig> GetView(std::string_view id) const { return _views.ValueOr(id); }
    /// Empty for a view that is not listed.
    ViewConfigId GetViewId(const ViewConfig* viewConfig) const;
    const OrderedMap<std::string, Ref<ViewConfig>>& GetViewConfigMapping() const { return _views; }

    // Each gives a view's id, or an empty text.
    std::string GetViewConfigByRewardType(RewardType type) const { return _rewardViews.ValueOr(type).value; }
    std::string GetInspectViewForProductType(ProductType type) const { return _inspectViews.ValueOr(type).value; }
    std::string GetViewPromotionType(PromotionPopupType type) const { return _promotionViews.ValueOr(type).value; }

    static void ShowDialog(Shared<UIDialogWindowStateInfo> info);

private:
    VORN_REFLECTED;

    OrderedMap<std::string, Ref<ViewConfig>> _views;
    OrderedMap<RewardType, ViewConfigId> _rewardViews;
    OrderedMap<ProductType, ViewConfigId> _inspectViews;
    OrderedMap<PromotionPopupType, ViewConfigId> _promotionViews;
};

} // namespace VORN::Tarnox
