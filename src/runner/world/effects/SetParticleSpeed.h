#pragma once

#include "runner/world/effects/ParticleMatchCharacterSpeed.h"

namespace VORN::Tarnox {

/// The same, and keeps the emitter from turning with its parent.
class SetParticleSpeed final : public ParticleMatchCharacterSpeed {
    void Update() override;
};

} // namespace VORN::Tarnox
