/*
 * Stretches the particles each frame along x only, by the runner's target speed times a
 * multiplier, so 10 with 0.2 gives 2. Without a runner nothing changes.
 */
#include "runner/world/effects/ParticleScaleWithCharacterSpeed.h"

#include "core/Reflect.h"
#include "engine/render/effects/ParticleSystem.h"
#include "runner/world/Runner.h"

namespace VORN::Tarnox {

void ParticleScaleWithCharacterSpeed::Update() {
    if (const Ref<RunnerBody> motor = FindRunnerBody(); motor && _scaleMultiplierX > 0) {
        GetComponent<ParticleSystem>()->SizeScale.x = motor->ForwardSpeedTarget() * _scaleMultiplierX;
    }
}

VORN_REFLECT(ParticleScaleWithCharacterSpeed, Component) {
    FIELD(_scaleMultiplierX);
}

} // namespace VORN::Tarnox
