/*
 * Switches a trail's emission on and off. Both methods are registered for reflection, and the
 * renderer must be set before either is called.
 */
#include "runner/world/effects/TrailRendererController.h"

#include "core/Reflect.h"
#include "engine/render/effects/TrailRenderer.h"

namespace VORN::Tarnox {

void TrailRendererController::TurnOn() {
    _trailRenderer->Emitting = true;
}

void TrailRendererController::TurnOff() {
    _trailRenderer->Emitting = false;
}

VORN_REFLECT(TrailRendererController, Component) {
    FIELD(_trailRenderer);
    METHODS(TurnOn, TurnOff);
}

} // namespace VORN::Tarnox
