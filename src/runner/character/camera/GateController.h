/*
 * A camera volume whose lift is read from a curve at the progress that the caller passes in.
 */
#pragma once

#include "engine/animation/AnimationCurve.h"
#include "runner/character/camera/CameraVolume.h"

namespace VORN::Tarnox {

class GateController final : public CameraVolume {
    VORN_REFLECTED;

    float Lift(float progress) const override { return _cameraOffset.Evaluate(progress); }

    AnimationCurve _cameraOffset;
};

} // namespace VORN::Tarnox
