#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "runner/character/camera/CameraConfig.h"

namespace VORN {
class Collider;
class EventChannel;
} // namespace VORN

namespace VORN::Tarnox {

/// A trigger volume that keeps the game camera below its height while the runner is inside, so it must stand on y = 0.
/// Wire its trigger to `OnCharacterEnter` and `OnCharacterExit`.
class CameraVolume : public Component, public ICameraEnvironment {
public:
    void OnCharacterEnter();
    void OnCharacterExit();
    bool Apply(CameraContext& context) override;

private:
    VORN_REFLECTED;

    void OnDisable() override { OnCharacterExit(); }
    /// How far to raise the camera when the runner is that fraction of the way through.
    virtual float Lift(float progress) const = 0;

    Ref<Collider> _collider;
    Ref<CameraEnvironmentModifier> _environmentModifier; ///< While the runner is inside.
};

class TunnelController final : public CameraVolume {
    float Lift(float) const override { return 0; }
};

class GateController final : public CameraVolume {
    VORN_REFLECTED;

    float Lift(float progress) const override { return _cameraOffset.Evaluate(progress); }

    AnimationCurve _cameraOffset;
};

/// Turns a tunnel's trigger into signals for effects.
class TunnelEffectsModifier final : public Component {
public:
    void OnEnterTunnel();
    void OnExitTunnel();

private:
    VORN_REFLECTED;

    Ref<EventChannel> _enterEvent;
    Ref<EventChannel> _exitEvent;
};

} // namespace VORN::Tarnox
