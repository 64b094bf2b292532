/*
 * Each frame updates the camera, the tutorial's rewind and the chaser, in that order, without
 * calling the motor's own UpdateMovement.
 */
#include "runner/flow/machine/RunStateBeingMoved.h"

#include "runner/character/camera/CameraController.h"
#include "runner/character/chaser/GuardAndDogBehaviour.h"
#include "runner/flow/tutorial/TutorialSystem.h"

namespace VORN::Tarnox {

void RunStateBeingMoved::OnStateUpdate() {
    _camera->UpdateGameplay();
    GetSystem<TutorialSystem>()->UpdateRewind();
    _chaser->UpdateMovement();
}

} // namespace VORN::Tarnox
