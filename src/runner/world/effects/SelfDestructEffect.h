#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class ParticleSystem;
}

namespace VORN::Tarnox {

/// Removes its object some time after it was enabled.
class SelfDestructEffect final : public Component {
private:
    VORN_REFLECTED;

    void OnEnable() override { _timer = 0; }
    void Update() override;

    Ref<ParticleSystem> _particleSystem; ///< Stopped first; may be null.
    float _timeToDestroy = 1;
    bool _useSpawnPool = true;
    float _timer = 0;
};

} // namespace VORN::Tarnox
