#pragma once

#include "foundation/settings/SerializableVector3.h"
#include "foundation/settings/SerializableVector4.h"

#include <string>

namespace VORN {
class Camera;
} // namespace VORN

namespace VORN::Tarnox {

enum class PreviewCameraType { Game, SceneView, Preview, VR, Reflection };

/// One saved camera of the previewer.
struct AnimationPreviewerCameraPreset {
    std::string Name;
    SerializableVector3 Position;
    SerializableVector4 Rotation; ///< A quaternion, x y z w; all zeros stands for no rotation.
    float Fov = 60;               ///< Degrees, vertical.
    float Near = 0.3f;            ///< Metres.
    float Far = 100;              ///< Metres.
    PreviewCameraType CameraType = PreviewCameraType::Game;
    bool IsOrthographic = false;
    float OrthographicSize = 1; ///< Half the height of the view, in metres.

    void CloneSettings(const Camera& camera);
    void ApplySettings(Camera& camera) const;
};

} // namespace VORN::Tarnox
