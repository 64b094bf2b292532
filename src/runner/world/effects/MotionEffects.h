#pragma once

#include "engine/scene/Component.h"
#include "foundation/common/ToggleValue.h"

namespace VORN::Tarnox {

/// Runs the clock that all pickups spin by.
class EffectsController final : public Component {
public:
    static inline float RotationTime = 0; ///< Seconds of game time; never reset.

private:
    void Update() override { RotationTime += Time::DeltaTime(); }
};

/// Trails another object. Each axis lags by its own time, in seconds, when its toggle is on.
class SmoothFollow final : public Component {
public:
    /// Catches up at once.
    void FastForward();

    Ref<Transform> Target; ///< Null holds it still.

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void LateUpdate() override;

    Ref<Transform> _defaultTarget;
    ToggleFloat _smoothPosX, _smoothPosY, _smoothPosZ;
    ToggleFloat _smoothRotX, _smoothRotY, _smoothRotZ;
    Vec3 _positionOffset; ///< On the axes that lag.
    float _posSmoothVelocity = 0;
    float _rotSmoothVelocity = 0;
    Vec3 _baseRotation;
};

/// Keeps objects at the runner's position, without his rotation.
class EffectFollowPlayerAxis final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;
    void LateUpdate() override;

    std::vector<Ref<Transform>> _effectRoots;
    std::vector<Quat> _effectRotation;
};

/// Spins its object.
class RotationEffect final : public Component {
private:
    VORN_REFLECTED;

    void Update() override;

    Vec3 _axis{1};
    float _speed = 10; ///< Degrees a second.
};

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

/// Shows its children in short flashes, with random pauses between.
class MenuLightningEffect final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override { Flash(false); }
    void Update() override;
    void Flash(bool on);

    float _duration = 0;
    float _minDelay = 0;
    float _maxDelay = 0;
    bool _isLit = false;
    float _timeLeft = 0;
};

} // namespace VORN::Tarnox
