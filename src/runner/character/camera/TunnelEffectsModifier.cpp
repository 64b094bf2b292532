/*
 * Raises one event channel on entry and another on exit; both have to be set before the methods,
 * reflected by name, are called.
 */
#include "runner/character/camera/TunnelEffectsModifier.h"

#include "core/Reflect.h"
#include "foundation/signals/EventChannel.h"

namespace VORN::Tarnox {

void TunnelEffectsModifier::OnEnterTunnel() {
    _enterEvent->Raise();
}

void TunnelEffectsModifier::OnExitTunnel() {
    _exitEvent->Raise();
}

VORN_REFLECT(TunnelEffectsModifier, Component) {
    FIELDS(_enterEvent, _exitEvent);
    METHODS(OnEnterTunnel, OnExitTunnel);
}

} // namespace VORN::Tarnox
