/*
 * Opens the first view of the UI by queueing the stored start view with the navigation manager.
 */
#include "ui/UIManager.h"

#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/navigation/SliceManager.h"

namespace VORN::Tarnox {

Ref<BaseTopBar> UIManager::TopBar() const {
    // Both managers must be set, as they are dereferenced unchecked; only the bar itself may be
    // null.
    return NavigationManager->SliceManager->TopBar;
}

void UIManager::StartNavigation() {
    if (_startView.IsEmpty())
        return AppLegacyLoggers::Instance().UI.Error("No start view has been selected on the UIManager.");
    NavigationManager->QueueNavigation(_startView.value);
}

// A silent start queues nothing and leaves the first view to a later call.
void UIManager::StartUISystems(bool startSilent) {
    if (!startSilent)
        StartNavigation();
}

void UIManager::StartUISystemsWithView(std::string viewId) {
    // The view must be stored first, because StartNavigation reads it.
    StartUISystemsSilentWithView(std::move(viewId));
    StartNavigation();
}

VORN_REFLECT(UIManager, SceneSingleton<UIManager>) {
    FIELDS(_startView, NavigationManager, Views, InteractionBlocker, DropdownPanel, FlyingSprite, Schemas,
           TooltipSpawnPool);
    METHODS(StartNavigation, StartUISystems, StartUISystemsWithView, StartUISystemsSilentWithView, OnAbsInitialized);
}

} // namespace VORN::Tarnox
