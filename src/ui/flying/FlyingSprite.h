#pragma once

#include "core/Event.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "records/economy/RewardItemData.h"

namespace VORN {
class Image;
} // namespace VORN

namespace VORN::Tarnox {

/// One icon on its way to a counter. It grows at first, wobbles all the way and fades at the end, on real time.
class FlyingSprite : public Component {
public:
    /// It stays hidden for `delay` seconds.
    void Init(float delay, float flightTime, Vec3 endPosition);
    void KillSequence() { _sequence.Kill(); }

    bool Done = false;

private:
    VORN_REFLECTED;
    static constexpr int RotationVibrato = 10;      ///< Swings a second.
    static constexpr float RotationRandomness = 90; ///< Degrees: each swing reaches any share of the strength.

    Ref<Image> _image;
    float _fadeStartsAt = 0.8f; ///< A share of the flight, like `_scaleUpEndsAt`.
    float _startScale = 0.7f;
    float _scaleUpEndsAt = 0.3f;
    AnimationCurve _speedCurve;
    float _rotationStrength = 60; ///< Degrees each way around the forward axis; 0 keeps the icon upright.
    Tween _sequence;
};

} // namespace VORN::Tarnox
