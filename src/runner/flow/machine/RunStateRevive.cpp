/*
 * Brings a dead runner back into play: entry readies lane, track, chaser and bonus and then raises
 * the event that leads to Playing, and leaving restarts the motor.
 */
#include "runner/flow/machine/RunStateRevive.h"

#include "runner/character/CharacterInfo.h"
#include "runner/character/camera/CameraController.h"
#include "runner/character/chaser/GuardAndDogBehaviour.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/powers/revive/ReviveSystem.h"

namespace VORN::Tarnox {

void RunStateRevive::OnEnterState() {
    _character->Motor()->MoveToNearestLane();
    _camera->Effects()->PlayReviveEffect();
    const auto revives = GetSystem<ReviveSystem>();
    // Follows the lane change, so the area is cleared around the runner's new position.
    revives->ClearArea(_character->GetTransform().Position());
    _chaser->ReviveReset();
    revives->ActivateReviveBonus();
    _events->PlayerRevived->Raise();
}

void RunStateRevive::ExitState() {
    CharacterMotor& motor = *_character->Motor();
    motor.StartMotor(motor.ElapsedRunTime());
}

} // namespace VORN::Tarnox
