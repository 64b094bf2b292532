#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

#include <random>
#include <vector>

namespace VORN::Tarnox {

/// Glues its object to a target, with a shake on top.
class MainCameraController final : public Component {
public:
    /// Swings the camera about its place in the screen's plane, ten times a second, each swing turned at random up to
    /// 90 degrees from straight back, dying away.
    void Shake();

    Ref<Transform> CurrentTransformTarget;

private:
    VORN_REFLECTED;

    void LateUpdate() override;

    float _shakeStrength = 1.5f;
    float _shakeDuration = 0.4f;
    Vec3 _shake;
    /// The corners of the shake's path, from rest back to rest, each swing weaker than the one before.
    std::vector<Vec3> _shakePoints;
    std::minstd_rand _random; ///< Its own, so that a shake never disturbs the game's random sequence.
    Tween _shakeTween;
};

} // namespace VORN::Tarnox
