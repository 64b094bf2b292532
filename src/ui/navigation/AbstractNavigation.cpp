/*
 * Registers the abstract navigation component and its one method for reflection. The method is
 * pure virtual, so a call through the base class reaches the concrete component's override.
 */
#include "ui/navigation/AbstractNavigation.h"

#include "core/Reflect.h"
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

VORN_REFLECT(AbstractNavigation, Component) {
    METHOD(ExecuteNavigation);
}

} // namespace VORN::Tarnox
