/*
 * A camera volume whose lift is zero at any progress.
 */
#pragma once

#include "runner/character/camera/CameraVolume.h"

namespace VORN::Tarnox {

class TunnelController final : public CameraVolume {
    float Lift(float) const override { return 0; }
};

} // namespace VORN::Tarnox
