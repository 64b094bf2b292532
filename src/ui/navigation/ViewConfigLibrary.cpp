#include "ui/navigation/ViewConfigLibrary.h"

#include "core/Reflect.h"
#include "ui/UIManager.h"
#include "ui/dialogs/UIDialogWindowStateInfo.h"

namespace VORN::Tarnox {

ViewConfigId ViewConfigLibrary::GetViewId(const ViewConfig* viewConfig) const {
    for (const auto& [id, view] : _views) {
        if (view == viewConfig)
            return {id};
    }
    return {};
}

void ViewConfigLibrary::ShowDialog(Shared<UIDialogWindowStateInfo> info) {
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiDialogWindowPopupView, std::move(info));
}

VORN_REFLECT(ViewConfigLibrary, AssetSystem) {
    FIELDS(_views, _rewardViews, _inspectViews, _promotionViews);
}

} // namespace VORN::Tarnox
