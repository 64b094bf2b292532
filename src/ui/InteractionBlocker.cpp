/*
 * Switches the touch blocker on and off through a static call, which needs the instance that
 * OnCreate stores.
 */
#include "ui/InteractionBlocker.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"

namespace VORN::Tarnox {

void InteractionBlocker::SetIsBlocking(bool blocking) {
    if (_instance)
        _instance->SetActiveState(blocking);
    else
        EngineLog::Error("Trying to set ActiveState of InteractionBlocker before an instance was assigned.");
}

void InteractionBlocker::SetActiveState(bool active) {
    // Set before the activation and not cleared by a later false, so an OnCreate that follows a
    // request leaves the object as it is.
    _wasRequested |= active;
    Owner().SetActive(active);
}

void InteractionBlocker::OnCreate() {
    if (_instance)
        return EngineLog::Error(
            "There are multiple instances of InteractionBlocker in the scene! This should never happen.");
    _instance = this;
    if (!_wasRequested)
        Owner().SetActive(false);
}

VORN_REFLECT(InteractionBlocker, Component) {}

} // namespace VORN::Tarnox
