/*
 * Derives the field of view from the aspect, on a straight line through two configured points.
 */
#include "runner/character/camera/CameraFovScreenAspectAdjuster.h"

#include "core/Reflect.h"
#include "engine/render/Camera.h"

namespace VORN::Tarnox {

void CameraFovScreenAspectAdjuster::RefreshFOV() {
    if (!_camera) {
        return;
    }
    // With the defaults, 9:16 gives 0 and 70 degrees, 6:13 gives 1 and 90. A taller 9:20 gives
    // about 1.11 and 92.3, as the line goes on unclamped; wider screens stay at 70.
    const float tallness = (_camera->Aspect() - _maxAspect) / (_scalingAspect - _maxAspect);
    _camera->FieldOfView = LerpUnclamped(_maxFov, _scalingFov, std::max(tallness, 0.0f));
}

VORN_REFLECT(CameraFovScreenAspectAdjuster, Component) {
    FIELDS(_camera, _maxAspect, _maxFov, _scalingAspect, _scalingFov);
}

} // namespace VORN::Tarnox
