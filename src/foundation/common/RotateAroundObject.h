#pragma once

#include "engine/scene/Component.h"

namespace VORN {

/// Circles a pivot, by itself or while the pointer is dragged.
class RotateAroundObject final : public Component {
private:
    VORN_REFLECTED;

    void Update() override;
    void Orbit(Vec3 axis, float degrees);

    Ref<Transform> _pivot;
    /// Degrees a second: x about the world's vertical axis, y about its horizontal one.
    Vec2 _rotationSpeeds;
    bool _invertMouseX = false;
    bool _invertMouseY = false;
    bool _autoRotate = false;
};

} // namespace VORN
