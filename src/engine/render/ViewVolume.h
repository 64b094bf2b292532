#pragma once

#include "core/Math.h"

#include <array>

namespace VORN {

/// What a camera can see of a world that the shaders bend.
class ViewVolume {
public:
    /// `viewProjection` takes camera-relative points. `bendAxis` is the camera's level forward direction, or zero
    /// for no bend; a point at distance d along it moves right and up by `bend` * (d - `bendStart`)², and not at all
    /// nearer than `bendStart`.
    ViewVolume(const Mat4& viewProjection, const Vec3& bendAxis, const Vec2& bend, float bendStart = 0);

    /// Where the shaders draw a camera-relative point.
    Vec3 Bent(Vec3 point) const;

    /// Whether any of a camera-relative box may be in view. It errs towards true.
    bool Sees(Vec3 center, Vec3 extents, bool bent) const;

private:
    std::array<Vec4, 6> _planes;
    Vec3 _bendAxis;
    Vec3 _bendOffset;
    float _bendStart;
};

} // namespace VORN
