/*
 * Resets the emitter's world rotation each frame, then leaves the speed to the base class.
 */
#include "runner/world/effects/SetParticleSpeed.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

void SetParticleSpeed::Update() {
    GetTransform().SetRotation({});
    ParticleMatchCharacterSpeed::Update();
}

VORN_REFLECT(SetParticleSpeed, ParticleMatchCharacterSpeed) {}

} // namespace VORN::Tarnox
