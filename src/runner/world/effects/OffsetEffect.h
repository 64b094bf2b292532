#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Bobs its object.
class OffsetEffect final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override { _startPos = GetTransform().LocalPosition(); }
    void Update() override;

    Vec3 _offsets;
    float _frequency = 1; ///< Radians a second.
    Vec3 _startPos;
};

} // namespace VORN::Tarnox
