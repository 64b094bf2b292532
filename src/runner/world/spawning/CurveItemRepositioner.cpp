/*
 * Moves a placed object along its curve on each speed change, listening from `Initialize` until it
 * is disabled.
 */
#include "runner/world/spawning/CurveItemRepositioner.h"

#include "core/Reflect.h"
#include "foundation/signals/EventChannel.h"

namespace VORN::Tarnox {

void CurveItemRepositioner::Initialize(Ref<CurveSpawner> curveSpawner, float t) {
    _curveSpawner = curveSpawner;
    _t = t;
    _speedChangeEventChannel->AddListener(this, &CurveItemRepositioner::SpeedChanged);
}

void CurveItemRepositioner::OnDisable() {
    // Clearing the spawner marks the listener as gone, so a disable without an `Initialize` before
    // it removes nothing.
    if (std::exchange(_curveSpawner, nullptr)) {
        _speedChangeEventChannel->RemoveListeners(this);
    }
}

void CurveItemRepositioner::SpeedChanged() {
    if (_curveSpawner) {
        GetTransform().SetLocalPosition(_curveSpawner->GetCurvePositionAt(_t, CurveSpawner::RunnerSpeedModifier()));
    }
}

VORN_REFLECT(CurveItemRepositioner, Component) {
    FIELD(_speedChangeEventChannel);
}

} // namespace VORN::Tarnox
