#pragma once

#include "engine/animation/AnimationCurve.h"
#include "runner/character/camera/CameraContext.h"
#include "runner/character/camera/CameraModifier.h"
#include "runner/character/camera/CameraMotorModifier.h"

namespace VORN::Tarnox {

class CustomJumpingState;

/// Sets the position during a pogo stick's bounce. The curves run over the bounce, from 0 to 1.
class CameraPogoModifier final : public CameraMotorModifier {
public:
    bool Apply(CameraContext& context) override;

private:
    VORN_REFLECTED;

    AnimationCurve _yPositionOffset; ///< 0 stays at the height of the take-off, 1 is level with the runner.
    AnimationCurve _yFocusOffset;
    Shared<CustomJumpingState> _jumpState; ///< Kept after the bounce, for the fall.
    Vec3 _originalPosition;
};

} // namespace VORN::Tarnox
