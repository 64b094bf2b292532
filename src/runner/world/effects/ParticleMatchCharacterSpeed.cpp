/*
 * Sets the start speed of the particles each frame from the runner's target speed, so 12 with a
 * multiplier of 0.5 gives 6. Without a runner the last speed stays.
 */
#include "runner/world/effects/ParticleMatchCharacterSpeed.h"

#include "core/Reflect.h"
#include "engine/render/effects/ParticleSystem.h"
#include "runner/world/Runner.h"

namespace VORN::Tarnox {

void ParticleMatchCharacterSpeed::Update() {
    if (const Ref<RunnerBody> motor = FindRunnerBody(); motor && _speedMultiplier > 0) {
        GetComponent<ParticleSystem>()->StartSpeed = motor->ForwardSpeedTarget() * _speedMultiplier;
    }
}

VORN_REFLECT(ParticleMatchCharacterSpeed, Component) {
    FIELD(_speedMultiplier);
}

} // namespace VORN::Tarnox
