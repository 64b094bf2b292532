#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Glues its object to a target, with a shake on top.
class MainCameraController final : public Component {
public:
    void Shake();

    Ref<Transform> CurrentTransformTarget;

private:
    VORN_REFLECTED;

    void LateUpdate() override;

    float _shakeStrength = 1.5f;
    float _shakeDuration = 0.4f;
    Vec3 _shake;
    Tween _shakeTween;
};

} // namespace VORN::Tarnox
