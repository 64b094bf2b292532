#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Spins its object.
class RotationEffect final : public Component {
private:
    VORN_REFLECTED;

    void Update() override;

    Vec3 _axis{1};
    float _speed = 10; ///< Degrees a second.
};

} // namespace VORN::Tarnox
