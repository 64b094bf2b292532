#pragma once

#include "engine/animation/AnimationCurve.h"
#include "runner/character/camera/CameraContext.h"
#include "runner/character/camera/CameraModifier.h"
#include "runner/character/camera/CameraMotorModifier.h"

namespace VORN::Tarnox {

/// Sets the position during a flight. The curves run over the climb, from 0 to 1.
class CameraFlyModifier final : public CameraMotorModifier {
public:
    bool Apply(CameraContext& context) override;

private:
    VORN_REFLECTED;

    AnimationCurve _yPositionOffset;
    AnimationCurve _zPositionOffset;
    AnimationCurve _yFocusOffset;
};

} // namespace VORN::Tarnox
