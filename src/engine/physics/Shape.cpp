/*
 * Answers three questions about convex solids: how near they are, when a moving one first meets
 * another, and whether they overlap on the way. ClosestContact takes a sphere or capsule as a
 * segment with a radius and works in the obstacle's frame; Sweep calls it again and again along
 * the motion. Two boxes go through a separating-axis test instead, and rays either clip against
 * the box's slabs or become the sweep of a point. The functions share no state, so a result
 * depends on the arguments alone.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>

namespace VORN {
namespace {

// Serves both as a length and as a slope below which a value counts as zero.
constexpr double Tolerance = 1e-7;
// Slower than this over the whole motion counts as standing still, which also keeps it out of the
// divisions.
constexpr double MinimumApproach = 1e-9;
constexpr int MaxSweepSteps = 40;

bool IsRound(const Shape& shape) {
    return shape.Extents.x == 0 && shape.Extents.z == 0;
}

/// The point of a segment nearest to a box at the origin; the middle of the stretch when many are equally near.
PreciseVec3 NearestOnSegment(const PreciseVec3& start, const PreciseVec3& span, const PreciseVec3& extents) {
    // The slope of the squared distance rises along the segment and is linear between the planes of the box.
    const auto slopeAt = [&](double t) {
        // Half the derivative of the squared distance. Inside the box the clamp changes nothing,
        // so the slope is zero there.
        const PreciseVec3 point = start + span * t;
        return glm::dot(point - glm::clamp(point, -extents, extents), span);
    };
    // Room for both ends and two planes on each of three axes. The knots are not sorted, so the
    // loop below compares their positions.
    std::array<double, 8> knots{0, 1};
    size_t count = 2;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(span[axis]) < Tolerance) {
            continue;
        }
        for (const double plane : {-extents[axis], extents[axis]}) {
            if (const double t = (plane - start[axis]) / span[axis]; t > 0 && t < 1) {
                knots[count++] = t;
            }
        }
    }

    struct Knot {
        double At;
        double Slope;
    };
    // The last knot where the distance still falls and the first where it rises; the minimum lies
    // between them.
    std::optional<Knot> falling, rising;
    // Starts reversed, so that the range stays empty until a flat knot is found.
    double flatStart = 1, flatEnd = 0;
    for (size_t i = 0; i < count; ++i) {
        const Knot knot{knots[i], slopeAt(knots[i])};
        if (std::abs(knot.Slope) <= Tolerance) {
            flatStart = std::min(flatStart, knot.At);
            flatEnd = std::max(flatEnd, knot.At);
        } else if (knot.Slope < 0 && (!falling || knot.At > falling->At)) {
            falling = knot;
        } else if (knot.Slope > 0 && (!rising || knot.At < rising->At)) {
            rising = knot;
        }
    }
    // A capsule lying on a face touches it along a stretch. With x running from -3 to 1 over a box
    // of extent 1, the slope is flat from t = 0.5 to 1, so t = 0.75 gives x = 0.
    if (flatStart <= flatEnd) {
        return start + span * ((flatStart + flatEnd) / 2);
    }
    // With no turn on the way, the nearest point is an end: the far one if the distance falls
    // throughout, else the start.
    if (!falling || !rising) {
        return falling ? start + span : start;
    }
    // Where the line between the two slopes crosses zero: -2 at 0.2 and 6 at 0.6 give a quarter of
    // the way, 0.3.
    return start + span * std::lerp(falling->At, rising->At, falling->Slope / (falling->Slope - rising->Slope));
}

/// The shortest way out for a shape whose core is inside the obstacle's. Never downwards, where the ground is.
ShapeContact DeepContact(const Shape& round, const Shape& obstacle, const PreciseVec3& inside) {
    ShapeContact contact{.Point = inside, .Gap = -std::numeric_limits<double>::infinity(), .OnFace = true};
    for (int axis = 0; axis < 3; ++axis) {
        for (const double side : {1.0, -1.0}) {
            const PreciseVec3 normal = obstacle.Axes[axis] * side;
            // How far the round shape extends along the normal: its half length as seen from
            // there, plus its radius.
            const double reach = std::abs(glm::dot(round.Axes[1], normal)) * round.Extents.y + round.Radius;
            const double gap =
                glm::dot(round.Center - obstacle.Center, normal) - reach - obstacle.Extents[axis] - obstacle.Radius;
            // The gaps are negative, so the greatest is the shortest way out: -1.3 beats -1.7.
            // Faces that look more than 30 degrees below level are passed over, but at least one
            // of each opposite pair qualifies, so a normal is found.
            if (normal.y > -0.5 && gap > contact.Gap) {
                contact.Gap = gap;
                contact.Normal = normal;
            }
        }
    }
    return contact;
}

/// The part of a motion during which something is within reach on every axis tested so far.
struct Interval {
    double Enter = 0;
    double Leave = 1;

    /// Keeps the fractions t with |offset + speed * t| <= reach. Returns whether any remain.
    bool Narrow(double offset, double speed, double reach) {
        // Without movement on this axis the offset holds for the whole motion: within reach
        // throughout or not at all.
        if (std::abs(speed) < MinimumApproach) {
            return std::abs(offset) <= reach;
        }
        // Taking the sign of the speed puts the entry before the exit in both directions. Offset
        // -3, speed 4 and reach 1 give 0.5 to 1, as do offset 3 and speed -4.
        const double margin = std::copysign(reach, speed);
        Enter = std::max(Enter, (-margin - offset) / speed);
        Leave = std::min(Leave, (margin - offset) / speed);
        return Enter <= Leave;
    }
};

/// The separating-axis test, over time.
bool BoxesTouch(const Shape& moving, const PreciseVec3& motion, const Shape& obstacle) {
    // Shared by all the axes, since the boxes must be within reach on every one of them at the
    // same moment.
    Interval interval;
    const auto meetOn = [&](const PreciseVec3& axis) {
        // An axis times a matrix gives its dot product with each column, so this sums the half
        // sizes of both boxes along it.
        const double reach = glm::dot(glm::abs(axis * moving.Axes), moving.Extents) +
                             glm::dot(glm::abs(axis * obstacle.Axes), obstacle.Extents);
        return interval.Narrow(glm::dot(moving.Center - obstacle.Center, axis), glm::dot(motion, axis),
                               reach + Tolerance);
    };
    for (int i = 0; i < 3; ++i) {
        if (!meetOn(moving.Axes[i]) || !meetOn(obstacle.Axes[i])) {
            return false;
        }
        for (int j = 0; j < 3; ++j) {
            // Parallel edges give a zero axis. Offset, speed and reach are then zero as well, and
            // the tolerance lets the test pass.
            if (!meetOn(glm::cross(moving.Axes[i], obstacle.Axes[j]))) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Each axis adds its absolute share: extents of 1 on x and z, turned 45 degrees about y, reach
// about 1.41 on both.
PreciseVec3 Shape::WorldExtents() const {
    return glm::abs(Axes[0]) * Extents.x + glm::abs(Axes[1]) * Extents.y + glm::abs(Axes[2]) * Extents.z + Radius;
}

ShapeContact ClosestContact(const Shape& round, const Shape& obstacle) {
    // Vector times matrix turns a world vector into the obstacle's frame.
    const PreciseVec3 half = (round.Axes[1] * round.Extents.y) * obstacle.Axes;
    const PreciseVec3 center = (round.Center - obstacle.Center) * obstacle.Axes;
    const PreciseVec3 onCore = NearestOnSegment(center - half, half * 2.0, obstacle.Extents);
    const PreciseVec3 onObstacle = glm::clamp(onCore, -obstacle.Extents, obstacle.Extents);
    const PreciseVec3 point = obstacle.Center + obstacle.Axes * onObstacle;

    PreciseVec3 outward = onCore - onObstacle;
    int axesOutside = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // Clearing rounding noise leaves a single component over a face, which makes the normal
        // exactly that face's axis.
        if (std::abs(outward[axis]) > Tolerance) {
            ++axesOutside;
        } else {
            outward[axis] = 0;
        }
    }
    // The cores meet, so there is no outward direction to normalize.
    if (axesOutside == 0) {
        return DeepContact(round, obstacle, point);
    }
    const double distance = glm::length(outward);
    const PreciseVec3 normal = obstacle.Axes * (outward / distance);
    return {.Point = point + normal * obstacle.Radius,
            .Normal = normal,
            .Gap = distance - round.Radius - obstacle.Radius,
            .OnFace = axesOutside == 1 && obstacle.Radius == 0};
}

// Each step moves on by the gap divided by the closing speed. With a gap of 4 to a flat face and a
// motion of 10 straight at it, the first step lands on fraction 0.4.
std::optional<ShapeContact> Sweep(const Shape& round, const PreciseVec3& motion, const Shape& obstacle) {
    // The gap between convex solids is convex in time, so Newton's steps never pass the first contact.
    double fraction = 0;
    for (int step = 0; fraction <= 1; ++step) {
        ShapeContact contact = ClosestContact(round.Moved(motion * fraction), obstacle);
        const double approach = -glm::dot(contact.Normal, motion);
        // By the same convexity, a gap that has stopped closing will not close again.
        if (approach <= MinimumApproach) {
            break;
        }
        // An overlap at the start counts as contact at fraction 0. When the steps run out, the
        // place reached is taken as the contact; it does not lie beyond the true one.
        if (contact.Gap <= Tolerance || step == MaxSweepSteps) {
            contact.Fraction = fraction;
            return contact;
        }
        fraction += contact.Gap / approach;
    }
    return std::nullopt;
}

std::optional<ShapeContact> CastRay(const PreciseVec3& origin, const PreciseVec3& motion, const Shape& obstacle) {
    const auto startsInside = [&] { return ShapeContact{.Point = origin, .Normal = -glm::normalize(motion)}; };
    // A rounded obstacle has no flat slabs to clip against, so the ray becomes a sphere of radius
    // zero.
    if (obstacle.Radius > 0) {
        const Shape point{.Center = origin};
        return ClosestContact(point, obstacle).Gap < 0 ? startsInside() : Sweep(point, motion, obstacle);
    }

    const PreciseVec3 start = (origin - obstacle.Center) * obstacle.Axes;
    const PreciseVec3 span = motion * obstacle.Axes;
    Interval interval;
    std::optional<PreciseVec3> normal;
    for (int axis = 0; axis < 3; ++axis) {
        const double before = interval.Enter;
        if (!interval.Narrow(start[axis], span[axis], obstacle.Extents[axis])) {
            return std::nullopt;
        }
        // The slab entered last is the face that is hit, and its normal points against the ray.
        if (interval.Enter > before) {
            normal = obstacle.Axes[axis] * -std::copysign(1.0, span[axis]);
        }
    }
    if (interval.Leave <= 0) {
        return std::nullopt; // Leaves from the very surface.
    }
    // No slab was entered after fraction 0, so the ray starts inside, or on the surface heading
    // in.
    if (!normal) {
        return startsInside();
    }
    return ShapeContact{
        .Point = origin + motion * interval.Enter, .Normal = *normal, .Fraction = interval.Enter, .OnFace = true};
}

// The gap is tested first because Sweep reports nothing for shapes that already overlap but are
// moving apart.
bool Touches(const Shape& moving, const PreciseVec3& motion, const Shape& obstacle) {
    if (IsRound(moving)) {
        return ClosestContact(moving, obstacle).Gap <= 0 || Sweep(moving, motion, obstacle).has_value();
    }
    // Swapping the two solids reverses the relative motion. The second call finds a round mover,
    // so it goes no deeper.
    return IsRound(obstacle) ? Touches(obstacle, -motion, moving) : BoxesTouch(moving, motion, obstacle);
}

} // namespace VORN
