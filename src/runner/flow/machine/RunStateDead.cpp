/*
 * Calls just the gameplay camera's update, so motor, chaser and spawns get none.
 */
#include "runner/flow/machine/RunStateDead.h"
#include "runner/character/camera/CameraController.h"

namespace VORN::Tarnox {

void RunStateDead::OnStateUpdate() {
    _camera->UpdateGameplay();
}

} // namespace VORN::Tarnox
