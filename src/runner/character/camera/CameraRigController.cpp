/*
 * Passes start and reset on to the animator as triggers, whose names must match those in its
 * setup.
 */
#include "runner/character/camera/CameraRigController.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"

namespace VORN::Tarnox {

void CameraRigController::OnStart() {
    _animator->SetTrigger("Start");
}

void CameraRigController::OnReset() {
    _animator->SetTrigger("Reset");
}

VORN_REFLECT(CameraRigController, Component) {
    FIELD(_animator);
}

} // namespace VORN::Tarnox
