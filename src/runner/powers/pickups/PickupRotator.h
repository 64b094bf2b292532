#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Renderer;
}

namespace VORN::Tarnox {

/// Spins a pickup's model. All turn in step, each a little behind the one before it on the track.
class PickupRotator final : public Component {
public:
    float SpawnZ = 0;

private:
    VORN_REFLECTED;
    void Start() override;
    void Update() override;

    float _rotationSpeed = 180;    ///< Degrees a second.
    float _rotationOffset = -0.9f; ///< Degrees for each unit of depth.
    bool _useVisibilityCheck = true;
    Ref<Renderer> _modelRenderer;
};

} // namespace VORN::Tarnox
