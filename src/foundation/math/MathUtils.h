#pragma once

#include "core/Math.h"

#include <span>
#include <vector>

namespace VORN {

/// A position on a path, with the time or path parameter at which it is reached.
struct Waypoint {
    Vec3 p;
    float t = 0;

    void CopyFrom(const Waypoint& w) { *this = w; }
};

struct Ray {
    Vec3 Origin;
    Vec3 Direction;
};

/// Easing, curves and overlap tests. `t` is not clamped unless a comment says so.
namespace MathUtils {

/// Note that the result is squared unless asked otherwise.
float Distance(float x1, float y1, float z1, float x2, float y2, float z2, bool squared = true);
/// Three blinks a second, on in the second half of each.
bool BlinkState(float time);

/// Both ends count, in either order.
template <class Number>
constexpr bool InRange(Number from, Number to, Number value) {
    return (from <= value && value <= to) || (to <= value && value <= from);
}

/// A tie goes to the larger; 0 gives 2.
int NearestPowerOf2(int x);
/// `n` must not exceed 2^30.
int NextPowOfTwo(int n);

constexpr float EaseIn(float t) {
    return t * t * t;
}

constexpr float EaseOut(float t) {
    return EaseIn(t - 1) + 1;
}

// These four clamp `t` to 0..1.
float EaseIn(float a, float b, float t);
float CubicSCurve(float t);
float SmootherStep(float from, float to, float t);
/// Overshoots `end` and settles back.
float Berp(float start, float end, float t);

template <class Point>
Point QuadraticBezier(Point p0, Point p1, Point p2, float t) {
    const float s = 1 - t;
    return s * s * p0 + 2 * s * t * p1 + t * t * p2;
}

template <class Point>
Point CubicBezier(Point p0, Point p1, Point p2, Point p3, float t) {
    const float s = 1 - t;
    return s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3;
}

/// From `p0` to `p1` with the tangents `m0` and `m1`.
template <class Point>
Point HermiteInterpolate(float t, Point p0, Point m0, Point p1, Point m1) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (3 * t2 - 2 * t3) * p1 + (t3 - t2) * m1;
}

template <class Point>
Point HermiteDerivativeInterpolate(float t, Point p0, Point m0, Point p1, Point m1) {
    const float t2 = t * t;
    return (6 * t2 - 6 * t) * p0 + (3 * t2 - 4 * t + 1) * m0 + (6 * t - 6 * t2) * p1 + (3 * t2 - 2 * t) * m1;
}

/// Clamps `t`. The weights are not normalised: 0 gives half of `p0` and 1 half of `p2`.
Vec3 QuadraticInterpolate(float t, Vec3 p0, Vec3 p1, Vec3 p2);
/// Clamps `t`; passes through `p1` at 0.5.
Vec3 ThreePointSplineInterpolate(float t, Vec3 p0, Vec3 p1, Vec3 p2);

/// From `p1` at 0 to `p2` at 1.
Vec3 CatmulRomInterpolate(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
/// From `p1` at `t1` to `p2` at `t2`.
Vec3 CatmulRomInterpolate(float t, Vec3 p0, float t0, Vec3 p1, float t1, Vec3 p2, float t2, Vec3 p3, float t3);
Vec3 CatmulRomInterpolate(float t, const Waypoint& w0, const Waypoint& w1, const Waypoint& w2, const Waypoint& w3);
/// The change over the whole segment, not per unit of time.
Vec3 CatmulRomDerivativeInterpolate(float t, Vec3 p0, float t0, Vec3 p1, float t1, Vec3 p2, float t2, Vec3 p3,
                                    float t3);

/// Follow `nodes`, which are in order of time. Beyond either end the path stands still; with fewer than two nodes the
/// results are left as they were. The tangent is not normalised.
void LinearInterpolate(float t, std::span<const Waypoint> nodes, Vec3& position, Vec3& tangent);
void CatmulRomInterpolate(float t, std::span<const Waypoint> nodes, Vec3& position, Vec3& tangent);

/// Gives `segmentSlices` points for each segment, from its start up to but without its end. Fewer than four points are
/// copied as they are.
void CatmulRomSubdivide(std::span<const Vec3> inPoints, int segmentSlices, std::vector<Vec3>& outPoints);

bool CirclePointOverlap(Vec2 p, Vec2 c, float radius);
/// A segment of no length overlaps nothing.
bool LineCircleOverlap(Vec2 p1, Vec2 p2, Vec2 center, float radius);
/// On a hit, `t` is the first one ahead of the ray's origin, in lengths of its direction.
bool RaySphereIntersect(const Ray& ray, Vec3 sphereCenter, float sphereRadius, float& t);
bool RaySphereIntersect(const Ray& objectSpaceRay, float sphereRadius, float& t);
bool CapsuleCapsuleOverlap(Vec3 x1, Vec3 x2, float xr, Vec3 y1, Vec3 y2, float yr);
bool SphereCapsuleOverlap(Vec3 sx, float sr, Vec3 cx1, Vec3 cx2, float cr);
bool SphereAABBOverlap(Vec3 c, float r, const Bounds& aabb);

} // namespace MathUtils

} // namespace VORN
