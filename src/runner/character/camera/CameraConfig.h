#pragma once

#include "runner/character/camera/CameraContext.h"
#include "runner/character/camera/CameraModifier.h"

namespace VORN::Tarnox {

/// One way of filming the runner.
class CameraConfig final : public DataAsset {
public:
    void ApplyModifiers(CameraContext& context);

    int Priority = 0;   ///< Of several that are switched on, the lowest wins.
    Vec3 Speed{1};      ///< How fast the camera follows on each axis, in shares of the gap a second.
    Vec3 Offset{1};     ///< From the runner.
    Vec3 OffsetBias{1}; ///< Scales the resulting position.
    float FieldOfView = 68;
    bool ApplyInstantly = false; ///< May take over in mid-air; others wait for the landing.

private:
    VORN_REFLECTED;

    /// Applied in order; the first must set the position.
    std::vector<Ref<CameraModifier>> _modifiers;
};

} // namespace VORN::Tarnox
