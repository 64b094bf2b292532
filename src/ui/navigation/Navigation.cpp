/*
 * Carries out the navigation set on the component: go back, queue a move to the target view, or
 * log an error when neither is set. Nothing is returned to the caller, so the log entry is what
 * shows that a component was left without a setting.
 */
#include "ui/navigation/Navigation.h"

#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/InteractionBlocker.h"
#include "ui/ThinkingOverlay.h"
#include "ui/UIManager.h"
#include "ui/navigation/LibraryViewConfigProvider.h"
#include "ui/navigation/Slice.h"
#include "ui/navigation/SliceManager.h"
#include "ui/navigation/ViewConfigProvider.h"
#include "ui/transitions/InstantTransitionConfig.h"
#include "ui/transitions/TransitionConfig.h"

namespace VORN::Tarnox {
namespace {

const Log& UILog() {
    return AppLegacyLoggers::Instance().UI;
}
} // namespace

void Navigation::ExecuteNavigation() {
    // Going back wins: with both set, the target id is not read.
    if (goBack) {
        UIManager::Navigation().GoBack();
        return;
    }
    if (!navigationTargetId.IsEmpty())
        return UIManager::Navigation().QueueNavigation(navigationTargetId.value);
    UILog().Error("Navigation component unable to execute navigation. Component is not flagged to GoBack, and no "
                  "selection for navigation target has been made.");
}
VORN_REFLECT(Navigation, AbstractNavigation) {
    FIELDS(goBack, navigationTargetId);
}

} // namespace VORN::Tarnox
