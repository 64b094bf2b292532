#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Camera;
}

namespace VORN::Tarnox {

/// Widens a camera's view on screens taller than `_maxAspect`, when it is enabled.
class CameraFovScreenAspectAdjuster final : public Component {
public:
    void RefreshFOV();
    /// Keeps the two aspects apart.
    void RefreshScalingAspect() { _scalingAspect = std::min(_maxAspect - 0.0001f, _scalingAspect); }
    void OnFieldsChanged() override { RefreshScalingAspect(); }

private:
    VORN_REFLECTED;

    void OnEnable() override { RefreshFOV(); }

    Ref<Camera> _camera;
    // Two points of the line from width over height to degrees.
    float _maxAspect = 9.0f / 16;
    float _maxFov = 70;
    float _scalingAspect = 6.0f / 13;
    float _scalingFov = 90;
};

} // namespace VORN::Tarnox
