#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Animator;
}

namespace VORN::Tarnox {

/// Swings the camera's parent from the home screen's shot to behind the runner, and back.
class CameraRigController final : public Component {
public:
    void OnStart();
    void OnReset();

private:
    VORN_REFLECTED;

    Ref<Animator> _animator;
};

} // namespace VORN::Tarnox
