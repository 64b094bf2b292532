/*
 * Holds the follow camera's offset from the runner's body centre, and its rotation.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace VORN::Tarnox {

class RunnerCameraConfig final : public DataAsset {
public:
    Vec3 DefaultCameraOffset{0, 4, -8};
    Vec3 DefaultCameraRotation{18, 0, 0};
};

} // namespace VORN::Tarnox
