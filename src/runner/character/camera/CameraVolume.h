#pragma once

#include "engine/scene/Component.h"
#include "runner/character/camera/CameraContext.h"
#include "runner/character/camera/CameraEnvironmentModifier.h"
#include "runner/character/camera/CameraModifier.h"
#include "runner/character/camera/ICameraEnvironment.h"

namespace VORN {
class Collider;
}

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

} // namespace VORN::Tarnox
