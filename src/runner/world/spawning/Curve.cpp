/*
 * Computes points on a curve whose z extent is part stretchable and part fixed, and warns of
 * unusable settings without changing them.
 */
#include "runner/world/spawning/Curve.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"

namespace VORN::Tarnox {

Vec3 Curve::SpeedScaledPosition(float t, float scaleT, float speedModifier) const {
    const float anchor = CurveScaleStartZ(scaleT);
    // A modifier of 1 gives the unstretched curve. With `_zScale` 10, no fixed length, `scaleT` 0
    // and modifier 2, the end moves from 5 to 15.
    return {0, GetHeighAt(t), anchor + GetZAt(t, _fixedLengthOffset) + speedModifier * (GetZAt(t, _zScale) - anchor)};
}

void Curve::CheckValues() const {
    if (_animationCurve.IsEmpty()) {
        EngineLog::Warning(fmt::format("Curve {} has no animation curve set", Name()));
    }
    for (const auto [axis, scale] : {std::pair('y', _yScale), {'z', _zScale}}) {
        if (scale <= 0) {
            EngineLog::Warning(
                fmt::format("Curve {} has a {}-scale of zero or less [{}]. That's silly.", Name(), axis, scale));
        }
    }
}

VORN_REFLECT(Curve, DataAsset) {
    FIELDS(_animationCurve, _zScale, _yScale, _fixedLengthOffset);
}

} // namespace VORN::Tarnox
