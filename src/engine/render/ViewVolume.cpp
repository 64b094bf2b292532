/*
 * Culls camera-relative boxes against the six planes of a view-projection matrix, allowing for the
 * bend that Bent applies to a point. The constructor works out the planes and the bend offset
 * once, and Sees and Bent only read them.
 */
#include "engine/render/ViewVolume.h"

#include <algorithm>

namespace VORN {

ViewVolume::ViewVolume(const Mat4& viewProjection, const Vec3& bendAxis, const Vec2& bend, float bendStart)
    : _bendAxis(bendAxis), _bendOffset(bendAxis.z * bend.x, bend.y, -bendAxis.x * bend.x), _bendStart(bendStart) {
    // glm stores columns, so the transpose makes rows[i] a row. The clip rule -w <= x <= w then
    // becomes w + x >= 0 and w - x >= 0. The planes stay unnormalised, as Sees needs only the
    // sign.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool ViewVolume::Sees(Vec3 center, Vec3 extents, bool bent) const {
    if (bent) {
        // The near and the far end of the box move by different amounts; it grows to hold both.
        const float middle = glm::dot(center, _bendAxis);
        const float reach = glm::dot(extents, glm::abs(_bendAxis));
        const float near = std::max(middle - reach - _bendStart, 0.0f);
        const float far = std::max(middle + reach - _bendStart, 0.0f);
        // With near 2 and far 4 the squares run from 4 to 16, so the centre moves by 10 offsets
        // and the extents grow by 6.
        center += _bendOffset * ((far * far + near * near) / 2);
        extents += glm::abs(_bendOffset) * ((far * far - near * near) / 2);
    }
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        return glm::dot(normal, center) + glm::dot(glm::abs(normal), extents) + plane.w >= 0;
    });
}

Vec3 ViewVolume::Bent(Vec3 point) const {
    const float ahead = std::max(glm::dot(point, _bendAxis) - _bendStart, 0.0f);
    return point + _bendOffset * (ahead * ahead);
}

} // namespace VORN
