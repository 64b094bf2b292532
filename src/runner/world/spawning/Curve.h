#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// A path along z, centred on its origin, for t from 0 to 1.
class Curve final : public DataAsset {
public:
    float Width() const { return _zScale + _fixedLengthOffset; }
    float GetHeighAt(float t) const { return _animationCurve.Evaluate(t) * _yScale; }
    static float GetZAt(float t, float width) { return (t - 0.5f) * width; }
    Vec3 GetRelativePositionAt(float t) const { return GetRelativePositionAt(t, Width()); }
    Vec3 GetRelativePositionAt(float t, float width) const { return {0, GetHeighAt(t), GetZAt(t, width)}; }
    float CurveScaleStartZ(float scaleT) const { return GetZAt(scaleT, Width()); }
    /// With the curved part stretched by `speedModifier`, about the point `scaleT`.
    Vec3 SpeedScaledPosition(float t, float scaleT, float speedModifier) const;
    /// Warns of values that make no sense.
    void CheckValues() const;

private:
    VORN_REFLECTED;

    AnimationCurve _animationCurve;
    float _zScale = 1; ///< The length that stretches with speed,
    float _yScale = 1;
    float _fixedLengthOffset = 0; ///< and the length that does not.
};

} // namespace VORN::Tarnox
