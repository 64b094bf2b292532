/*
 * Each frame, scales the motor's target speed and writes it to the one particle setting that the
 * mode selects; with no runner, the last value stays.
 */
#include "runner/character/effects/TrailSpeedController.h"

#include "engine/render/effects/ParticleSystem.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"

namespace VORN::Tarnox {

void TrailSpeedController::Update() {
    const auto runner = _mainCharacterSystem ? _mainCharacterSystem->MainCharacter() : nullptr;
    if (!runner)
        return;
    // This is the speed aimed for, not the one reached: a target of 30 with a multiplier of 0.5
    // gives 15.
    const float speed = runner->Motor()->ForwardSpeedTarget() * _speedMultiplier;
    if (_speedMode == ParticleSpeedMode::StartSpeed)
        _particleSystem->StartSpeed = speed;
    else
        _particleSystem->SimulationSpeed = speed;
}

VORN_ENUM(ParticleSpeedMode, StartSpeed, SimulationSpeed);
VORN_REFLECT(TrailSpeedController, Component) {
    FIELDS(_speedMultiplier, _speedMode, _particleSystem, _mainCharacterSystem);
}

} // namespace VORN::Tarnox
