/*
 * Computes easing values, points on splines, and overlap tests. The Catmull-Rom functions all
 * reduce to the Hermite form: TimedSegment turns four timed waypoints into two ends with tangents,
 * and the functions that take a list of waypoints choose those four through AroundTime. The
 * overlap tests compare squared distances, mostly to the closest point of a segment or box, and so
 * need no square root.
 */
#include "foundation/math/MathUtils.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>

namespace VORN::MathUtils {

namespace {

template <class Vector>
float SquaredLength(Vector v) {
    return glm::dot(v, v);
}

template <class Vector>
Vector ClosestPointOnSegment(Vector point, Vector from, Vector to) {
    const Vector along = to - from;
    const float squaredLength = SquaredLength(along);
    // Projects the point onto the line and clamps the fraction, so that a point beyond an end
    // gives that end. For (3, 4) and a segment from (0, 0) to (10, 0) the fraction is 30 / 100,
    // which gives (3, 0). A segment of no length gives `from` instead of dividing by zero.
    return squaredLength > 0 ? from + along * Clamp01(glm::dot(point - from, along) / squaredLength) : from;
}

/// The timed Catmull-Rom segment from `w1` to `w2`, as a Hermite curve.
struct TimedSegment {
    TimedSegment(float t, const Waypoint& w0, const Waypoint& w1, const Waypoint& w2, const Waypoint& w3)
        : From(w1.p), To(w2.p) {
        const float duration = w2.t - w1.t;
        // This happens when AroundTime finds `t` outside the path and repeats an end node.
        if (duration == 0) {
            return;
        }
        Fraction = (t - w1.t) / duration;
        // Each tangent is the slope between a point's neighbours, scaled by the duration because
        // Fraction runs from 0 to 1. Positions 0, 2, 6 at times 0, 1, 3 give 2 * 6 / 3 = 4.
        FromTangent = duration * (w2.p - w0.p) / (w2.t - w0.t);
        ToTangent = duration * (w3.p - w1.p) / (w3.t - w1.t);
    }

    Vec3 Position() const { return HermiteInterpolate(Fraction, From, FromTangent, To, ToTangent); }
    Vec3 Tangent() const { return HermiteDerivativeInterpolate(Fraction, From, FromTangent, To, ToTangent); }

    Vec3 From, To, FromTangent, ToTangent;
    float Fraction = 0;
};

/// The ends of the segment that leads to `items[index]` and their outer neighbours; the list's ends repeat.
template <class Item>
std::array<Item, 4> AroundSegment(std::span<const Item> items, std::ptrdiff_t index) {
    const auto at = [items](std::ptrdiff_t i) {
        // The list must not be empty. With four items, index 1 picks 0, 0, 1, 2, and index 4, one
        // past the end, picks 2, 3, 3, 3.
        return items[std::clamp<std::ptrdiff_t>(i, 0, std::ssize(items) - 1)];
    };
    return {at(index - 2), at(index - 1), at(index), at(index + 1)};
}

std::array<Waypoint, 4> AroundTime(std::span<const Waypoint> nodes, float t) {
    // When `t` is later than every node, the search gives the list's size, and the clamping makes
    // both ends of the segment the last node.
    return AroundSegment(nodes,
                         std::ranges::find_if(nodes, [t](const Waypoint& w) { return w.t >= t; }) - nodes.begin());
}

} // namespace

float Distance(float x1, float y1, float z1, float x2, float y2, float z2, bool squared) {
    const float square = SquaredLength(Vec3(x1 - x2, y1 - y2, z1 - z2));
    return squared ? square : std::sqrt(square);
}

bool BlinkState(float time) {
    return glm::fract(time * 3) > 0.5f;
}

int NearestPowerOf2(int x) {
    // Adding a third before rounding down puts the switch halfway between two powers: 5 becomes 6
    // and gives 4, while 6 becomes 8 and gives 8. The sign is dropped, so -6 gives 8 too.
    const auto stretched = static_cast<std::uint64_t>(std::abs(std::int64_t{x} + x / 3));
    return x == 0 ? 2 : static_cast<int>(std::bit_floor(stretched));
}

int NextPowOfTwo(int n) {
    // Zero and negative input count as 1 and give 1; 5 gives 8, and 8 stays 8.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(n, 1))));
}

float EaseIn(float a, float b, float t) {
    return Lerp(a, b, EaseIn(Clamp01(t)));
}

float CubicSCurve(float t) {
    const float c = Clamp01(t);
    return c * c * (3 - 2 * c);
}

float SmootherStep(float from, float to, float t) {
    const float c = Clamp01(t);
    // Both the slope and the curvature are zero at the two ends, so it starts more gently than
    // CubicSCurve: 0.25 gives about 0.104 here and 0.156 there.
    return Lerp(from, to, c * c * c * (c * (6 * c - 15) + 10));
}

float Berp(float start, float end, float t) {
    const float c = Clamp01(t);
    // The sine is zero at 0 and the power is zero at 1, so the wobble vanishes at both ends. The
    // clamp also keeps the base of the power from going negative.
    const float wobble = std::sin(c * std::numbers::pi_v<float> * (0.2f + 2.5f * c * c * c)) * std::pow(1 - c, 2.2f);
    return start + (end - start) * ((wobble + c) * (1 + 1.2f * (1 - c)));
}

Vec3 QuadraticInterpolate(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float c = Clamp01(t);
    return (c - 1) * (c - 0.5f) * p0 + c * (c - 1) * p1 + c * (c - 0.5f) * p2;
}

Vec3 ThreePointSplineInterpolate(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float c = Clamp01(t);
    // Each half is a segment of its own, with the outer point doubled to stand in for the
    // neighbour it lacks. A `t` of 0.75 is the middle of the segment from `p1` to `p2`.
    return c < 0.5f ? CatmulRomInterpolate(2 * c, p0, p0, p1, p2)
                    : CatmulRomInterpolate(2 * (c - 0.5f), p0, p1, p2, p2);
}

Vec3 CatmulRomInterpolate(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    // The tangent at a point depends only on its two neighbours, so consecutive segments meet with
    // the same tangent.
    return HermiteInterpolate(t, p1, 0.5f * (p2 - p0), p2, 0.5f * (p3 - p1));
}

Vec3 CatmulRomInterpolate(float t, Vec3 p0, float t0, Vec3 p1, float t1, Vec3 p2, float t2, Vec3 p3, float t3) {
    return TimedSegment(t, {p0, t0}, {p1, t1}, {p2, t2}, {p3, t3}).Position();
}

Vec3 CatmulRomInterpolate(float t, const Waypoint& w0, const Waypoint& w1, const Waypoint& w2, const Waypoint& w3) {
    return TimedSegment(t, w0, w1, w2, w3).Position();
}

Vec3 CatmulRomDerivativeInterpolate(float t, Vec3 p0, float t0, Vec3 p1, float t1, Vec3 p2, float t2, Vec3 p3,
                                    float t3) {
    return TimedSegment(t, {p0, t0}, {p1, t1}, {p2, t2}, {p3, t3}).Tangent();
}

void LinearInterpolate(float t, std::span<const Waypoint> nodes, Vec3& position, Vec3& tangent) {
    if (nodes.size() < 2) {
        return;
    }
    const auto [before, from, to, after] = AroundTime(nodes, t);
    tangent = to.p - from.p;
    position = from.p + tangent * InverseLerp(from.t, to.t, t);
}

void CatmulRomInterpolate(float t, std::span<const Waypoint> nodes, Vec3& position, Vec3& tangent) {
    if (nodes.size() < 2) {
        return;
    }
    const auto [before, from, to, after] = AroundTime(nodes, t);
    const TimedSegment segment(t, before, from, to, after);
    position = segment.Position();
    tangent = segment.Tangent();
}

void CatmulRomSubdivide(std::span<const Vec3> inPoints, int segmentSlices, std::vector<Vec3>& outPoints) {
    outPoints.clear();
    if (inPoints.size() < 4) {
        outPoints.assign(inPoints.begin(), inPoints.end());
        return;
    }
    // `end` is the index of the segment's last point, so four points with three slices each give
    // nine points.
    for (std::ptrdiff_t end = 1; end < std::ssize(inPoints); ++end) {
        const auto [p0, p1, p2, p3] = AroundSegment(inPoints, end);
        for (int slice = 0; slice < segmentSlices; ++slice) {
            const float t = static_cast<float>(slice) / static_cast<float>(segmentSlices);
            outPoints.push_back(CatmulRomInterpolate(t, p0, p1, p2, p3));
        }
    }
}

bool CirclePointOverlap(Vec2 p, Vec2 c, float radius) {
    return SquaredLength(p - c) <= radius * radius;
}

bool LineCircleOverlap(Vec2 p1, Vec2 p2, Vec2 center, float radius) {
    return p1 != p2 && CirclePointOverlap(ClosestPointOnSegment(center, p1, p2), center, radius);
}

bool RaySphereIntersect(const Ray& ray, Vec3 sphereCenter, float sphereRadius, float& t) {
    // Moving the origin leaves the direction alone, so `t` means the same in both spaces.
    return RaySphereIntersect(Ray{ray.Origin - sphereCenter, ray.Direction}, sphereRadius, t);
}

bool RaySphereIntersect(const Ray& objectSpaceRay, float sphereRadius, float& t) {
    const float a = SquaredLength(objectSpaceRay.Direction);
    const float b = 2 * glm::dot(objectSpaceRay.Origin, objectSpaceRay.Direction);
    const float c = SquaredLength(objectSpaceRay.Origin) - sphereRadius * sphereRadius;
    // The hits solve a * t^2 + b * t + c = 0; a negative discriminant means that the line misses
    // the sphere.
    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0) {
        return false;
    }

    const float root = std::sqrt(discriminant);
    const float q = b < 0 ? (-b - root) / 2 : (root - b) / 2;
    // With the origin on the sphere q is zero, and the other root follows from the roots' sum.
    const auto [nearer, farther] = std::minmax({q / a, q != 0 ? c / q : -b / a});
    if (farther < 0) {
        return false;
    }
    // An origin inside the sphere has one root on each side of zero, and the hit is where the ray
    // leaves.
    t = nearer >= 0 ? nearer : farther;
    return true;
}

bool CapsuleCapsuleOverlap(Vec3 x1, Vec3 x2, float xr, Vec3 y1, Vec3 y2, float yr) {
    // Start where the first axis comes closest to the second one's line (anywhere, when they are parallel), then let
    // each segment answer with its closest point.
    const Vec3 normal = glm::cross(x2 - x1, y2 - y1);
    const float skew = SquaredLength(normal);
    // For axes from (0, 0, 0) to (10, 0, 0) and from (4, -5, 3) to (4, 5, 3) this is 4000 / 10000
    // = 0.4, the point (4, 0, 0), whose closest point on the second axis is (4, 0, 3).
    const float along = skew > 0 ? Clamp01(glm::dot(glm::cross(y1 - x1, y2 - y1), normal) / skew) : 0;
    return SphereCapsuleOverlap(ClosestPointOnSegment(x1 + (x2 - x1) * along, y1, y2), yr, x1, x2, xr);
}

bool SphereCapsuleOverlap(Vec3 sx, float sr, Vec3 cx1, Vec3 cx2, float cr) {
    // The comparison is strict, so shapes that merely touch do not overlap, unlike in the circle
    // and box tests.
    return SquaredLength(sx - ClosestPointOnSegment(sx, cx1, cx2)) < (sr + cr) * (sr + cr);
}

bool SphereAABBOverlap(Vec3 c, float r, const Bounds& aabb) {
    // Clamping the centre gives the closest point of the box. A centre inside is its own closest
    // point, at distance zero.
    return SquaredLength(c - glm::clamp(c, aabb.Min(), aabb.Max())) <= r * r;
}

} // namespace VORN::MathUtils
