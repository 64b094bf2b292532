#pragma once

#include "core/Math.h"
#include "engine/scene/Object.h"
#include "runner/character/camera/CameraContext.h"

namespace VORN::Tarnox {

class CameraConfig;

/// One step in working out the camera's place.
class CameraModifier : public DataAsset {
public:
    /// How far below and above its usual height over the runner a clamped camera may be.
    static constexpr float FrameCapYMin = -25;
    static constexpr float FrameCapYMax = 0;

    /// Whether it changed the context.
    virtual bool Apply(CameraContext& context) = 0;

    Ref<CameraConfig> Config; ///< The one that is applying it.

protected:
    static Vec3 AddBias(Vec3 position, Vec3 bias) { return position * bias; }
    Vec3 BasePosition(const CameraContext& context) const;
    Vec3 ClampPosition(Vec3 position, const CameraContext& context) const;
};

} // namespace VORN::Tarnox
