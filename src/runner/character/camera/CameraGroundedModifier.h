#pragma once

#include "runner/character/camera/CameraContext.h"
#include "runner/character/camera/CameraModifier.h"
#include "runner/character/camera/CameraMotorModifier.h"

namespace VORN::Tarnox {

/// Keeps the height of the last ground, so that jumps do not move the camera.
class CameraGroundedModifier final : public CameraMotorModifier {
public:
    bool Apply(CameraContext& context) override;
};

} // namespace VORN::Tarnox
