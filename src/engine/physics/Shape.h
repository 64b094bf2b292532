#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace VORN {

/// Collision geometry is worked out in doubles: 50,000 units down the track a float resolves only 0.004.
using PreciseVec3 = glm::dvec3;

/// A convex solid in world space: an oriented box (the core) grown by a radius. A box has no radius, a sphere no
/// extents, and a capsule extends along its y axis only.
struct Shape {
    PreciseVec3 Center{0};
    glm::dmat3 Axes{1}; ///< Orthonormal columns.
    PreciseVec3 Extents{0};
    double Radius = 0;

    /// Half the size of the axis-aligned box around the solid.
    PreciseVec3 WorldExtents() const;
    Shape Moved(const PreciseVec3& offset) const { return {Center + offset, Axes, Extents, Radius}; }
    Shape Grown(double margin) const { return {Center, Axes, Extents, Radius + margin}; }
};

/// Where a sphere or capsule comes closest to an obstacle.
struct ShapeContact {
    PreciseVec3 Point{0};  ///< On the obstacle's surface.
    PreciseVec3 Normal{0}; ///< Out of the obstacle. On a face it is exactly that face's axis.
    double Gap = 0;        ///< Between the surfaces; negative when they overlap.
    double Fraction = 0;   ///< Of the motion, for sweeps and rays.
    bool OnFace = false;   ///< False on an edge, a corner or a rounded surface.
};

/// `round` must be a sphere or a capsule.
ShapeContact ClosestContact(const Shape& round, const Shape& obstacle);

/// The first contact that opposes the motion of a sphere or capsule. Touching something while moving along it or away
/// from it is no contact.
std::optional<ShapeContact> Sweep(const Shape& round, const PreciseVec3& motion, const Shape& obstacle);

/// Where the segment from `origin` to `origin + motion` enters the obstacle; at fraction 0 when it starts inside.
std::optional<ShapeContact> CastRay(const PreciseVec3& origin, const PreciseVec3& motion, const Shape& obstacle);

/// Whether two solids of any kind overlap at any moment of the first one's motion.
bool Touches(const Shape& moving, const PreciseVec3& motion, const Shape& obstacle);

} // namespace VORN
