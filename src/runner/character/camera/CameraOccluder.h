#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Camera;
}

namespace VORN::Tarnox {

enum class ViewOcclusion;

/// Switches its object's camera off while a full-screen view hides the world.
class CameraOccluder final : public Component {
public:
    void OnOcclusionUpdate(ViewOcclusion occlusion);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> _camera;
};

} // namespace VORN::Tarnox
