/*
 * Shows and hides the stripes by switching the renderers that OnCreate collects from its children;
 * an optional animator gets the same flag. Children added after OnCreate are not in that list, so
 * Activate leaves them alone.
 */
#include "runner/world/effects/SpeedStripesEffectController.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"

namespace VORN::Tarnox {

void SpeedStripesEffectController::OnCreate() {
    _renderers = GetComponentsInChildren<Renderer>();
    Activate(false);
}

void SpeedStripesEffectController::Activate(bool active) {
    if (_animator) {
        _animator->SetBool(ParamBool_Active, active);
    }
    for (const Ref<Renderer>& renderer : _renderers) {
        renderer->SetEnabled(active);
    }
}

VORN_REFLECT(SpeedStripesEffectController, Component) {
    FIELD(_animator);
}

} // namespace VORN::Tarnox
