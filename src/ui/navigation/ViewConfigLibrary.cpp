/*
 * Answers lookups from the library's tables. `OnEnable` indexes the id rows into `_viewsById`,
 * which `GetView` needs filled, while the lookup from view to id and the three pickers by type
 * scan their rows in order and take the first match.
 */
#include "ui/navigation/ViewConfigLibrary.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "ui/UIManager.h"
#include "ui/dialogs/UIDialogWindowStateInfo.h"
#include "ui/navigation/ProductViewConfigMapping.h"
#include "ui/navigation/PromotionPopupTypeMapping.h"
#include "ui/navigation/SliceViewConfigMapping.h"
#include "ui/navigation/ViewConfigMapping.h"

namespace VORN::Tarnox {

namespace {

// `key` points to the member to compare, so one search serves three tables with different row
// types.
template <class Row, class Type>
std::string FirstViewOf(const std::vector<Row>& rows, Type Row::* key, Type type) {
    const auto row = std::ranges::find(rows, type, key);
    return row == rows.end() ? "" : row->ViewConfigId.value;
}
} // namespace

void ViewConfigLibrary::OnEnable() {
    // Emptied first, so that enabling again does not report the earlier entries as duplicates.
    _viewsById.clear();
    for (const ViewConfigMapping& row : _views) {
        if (!_viewsById.try_emplace(row.id.value, row.ViewConfig).second)
            throw AssetException(Format("The view library lists {0} twice", row.id.value));
    }
}

Ref<ViewConfig> ViewConfigLibrary::GetView(std::string_view id) const {
    return _viewsById.ValueOr(id);
}

// Compares addresses, not contents; a view listed under two ids gives the first.
ViewConfigId ViewConfigLibrary::GetViewId(const ViewConfig* viewConfig) const {
    for (const ViewConfigMapping& row : _views) {
        if (row.ViewConfig == viewConfig)
            return row.id;
    }
    return {};
}

std::string ViewConfigLibrary::GetViewConfigByRewardType(RewardType type) const {
    return FirstViewOf(_rewardViews, &SliceViewConfigMapping::RewardType, type);
}

std::string ViewConfigLibrary::GetInspectViewForProductType(ProductType type) const {
    return FirstViewOf(_inspectViews, &ProductViewConfigMapping::ProductType, type);
}

std::string ViewConfigLibrary::GetViewPromotionType(PromotionPopupType type) const {
    return FirstViewOf(_promotionViews, &PromotionPopupTypeMapping::PromotionPopupType, type);
}

// Only queues the dialog, handing `info` over to the navigation.
void ViewConfigLibrary::ShowDialog(Shared<UIDialogWindowStateInfo> info) {
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiDialogWindowPopupView, std::move(info));
}
VORN_REFLECT(ViewConfigLibrary, AssetSystem) {
    FIELDS(_views, _rewardViews, _inspectViews, _promotionViews);
}

} // namespace VORN::Tarnox
