#pragma once

#include "meta/crew/model/ModelAttachPoints.h"

namespace VORN {
class ParticleSystem;
}

namespace VORN::Tarnox {

class MainCharacterSystem;

enum class ParticleSpeedMode { StartSpeed, SimulationSpeed };

/// Keeps a trail's particles in step with the runner's speed.
class TrailSpeedController final : public Component {
private:
    VORN_REFLECTED;

    void Update() override;

    float _speedMultiplier = 1;
    ParticleSpeedMode _speedMode = ParticleSpeedMode::StartSpeed;
    Ref<ParticleSystem> _particleSystem;
    Ref<MainCharacterSystem> _mainCharacterSystem;
};

} // namespace VORN::Tarnox
