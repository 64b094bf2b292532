#pragma once

#include "runner/character/camera/CameraContext.h"
#include "runner/character/camera/CameraModifier.h"

namespace VORN::Tarnox {

/// A piece of the route, such as a tunnel, that has a say in where the camera goes while the runner is inside.
class ICameraEnvironment {
public:
    /// Whether it changed the context.
    virtual bool Apply(CameraContext& context) = 0;

protected:
    ~ICameraEnvironment() = default;
};

} // namespace VORN::Tarnox
