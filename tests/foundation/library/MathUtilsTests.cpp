/*
 * Checks the numeric helpers against values worked out by hand: powers of two, easing,
 * interpolation along waypoints, ray and capsule tests, and integer vectors. The path and ray
 * tests reuse their output variables on purpose, since some calls must leave them untouched.
 */
#include "foundation/math/MathUtils.h"
#include "foundation/math/Vector3i.h"

#include <gmock/gmock.h>

namespace VORN {
namespace {

using namespace MathUtils;

// Compares by distance, as the interpolated coordinates may carry small rounding errors.
MATCHER_P(IsAt, expected, "") {
    return glm::distance(arg, expected) < 1e-4f;
}

TEST(MathUtils, RoundsToPowersOfTwo) {
    // A tie goes to the larger power, so 3 gives 4 and 6 gives 8, while 11 is nearer to 8 than to
    // 16. Zero gives 2, and -5 gives the same as 5.
    for (const auto [x, nearest] :
         {std::pair{1, 1}, {2, 2}, {3, 4}, {5, 4}, {6, 8}, {11, 8}, {12, 16}, {0, 2}, {-5, 4}}) {
        EXPECT_EQ(NearestPowerOf2(x), nearest) << x;
    }
    for (const auto [n, next] : {std::pair{-3, 1}, {0, 1}, {1, 1}, {5, 8}, {8, 8}}) {
        EXPECT_EQ(NextPowOfTwo(n), next) << n;
    }
}

TEST(MathUtils, EasingsClampAndBlinkingWraps) {
    // The factor 5 is clamped to 1, which gives the end value 4. Halfway, the curve overshoots its
    // end.
    EXPECT_FLOAT_EQ(Berp(2, 4, 5), 4);
    EXPECT_GT(Berp(0, 1, 0.5f), 1);
    EXPECT_FLOAT_EQ(EaseIn(0, 8, 0.5f), 1);
    // EaseOut does not clamp its input.
    EXPECT_FLOAT_EQ(EaseOut(2), 2);
    EXPECT_FALSE(BlinkState(0));
    EXPECT_TRUE(BlinkState(0.2f));
    EXPECT_TRUE(BlinkState(-0.1f));
    // The last argument is tested against the first two, in either order: 3 lies between 5 and 1.
    EXPECT_TRUE(InRange(5, 1, 3));
    EXPECT_FALSE(InRange(1, 5, 6));
}

TEST(MathUtils, PathsPassThroughTheirWaypointsAndStopAtTheEnds) {
    const std::vector<Waypoint> nodes{{{0, 0, 0}, 0}, {{2, 0, 0}, 1}, {{2, 4, 0}, 3}, {{2, 4, 9}, 4}};
    Vec3 position, tangent;
    for (const Waypoint& node : nodes) {
        CatmulRomInterpolate(node.t, nodes, position, tangent);
        EXPECT_THAT(position, IsAt(node.p));
    }
    CatmulRomInterpolate(9, nodes, position, tangent);
    EXPECT_THAT(position, IsAt(nodes.back().p));

    // Time 2 is halfway between the waypoints at 1 and 3. The tangent is the full step between
    // them, not divided by the 2 time units.
    LinearInterpolate(2, nodes, position, tangent);
    EXPECT_THAT(position, IsAt(Vec3(2, 2, 0)));
    EXPECT_THAT(tangent, IsAt(Vec3(0, 4, 0)));
    // One waypoint makes no segment, so position keeps the result of the call before.
    LinearInterpolate(0, std::span(nodes).first(1), position, tangent);
    EXPECT_THAT(position, IsAt(Vec3(2, 2, 0)));
}

TEST(MathUtils, SubdividesEverySegmentWithoutItsEnd) {
    const std::vector<Vec3> points{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}};
    std::vector<Vec3> out;
    CatmulRomSubdivide(points, 10, out);
    // Four points make three segments of 10 samples. Each segment includes its start but not its
    // end, so the last point is absent and points[2] sits at index 20.
    ASSERT_EQ(out.size(), 30u);
    EXPECT_THAT(out[20], IsAt(points[2]));
    EXPECT_THAT(out[15], IsAt(Vec3(1.5f, 0.5f, 0)));
    // Three points are too few for the spline; out is replaced and holds three entries.
    CatmulRomSubdivide(std::span(points).first(3), 10, out);
    EXPECT_EQ(out.size(), 3u);
}

TEST(MathUtils, RayHitsTheFirstSurfaceAhead) {
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    float t = -1;
    EXPECT_FALSE(RaySphereIntersect(ray, {0, 0, -5}, 1, t));
    EXPECT_FALSE(RaySphereIntersect(ray, {3, 0, 5}, 1, t));
    // A miss leaves t as it was.
    EXPECT_EQ(t, -1);
    EXPECT_TRUE(RaySphereIntersect(ray, {0, 0, 5}, 1, t));
    EXPECT_FLOAT_EQ(t, 4);
    // This overload puts the sphere at the origin. The ray starts inside it, so the hit is the way
    // out, at the radius.
    EXPECT_TRUE(RaySphereIntersect(ray, 2, t));
    EXPECT_FLOAT_EQ(t, 2);
}

TEST(MathUtils, CapsulesOverlapByTheirSegments) {
    const auto overlaps = [](Vec3 from, Vec3 to) {
        return CapsuleCapsuleOverlap({0, 0, 0}, {4, 0, 0}, 0.5f, from, to, 0.5f);
    };
    // The radii add up to 1, so a gap of 0.9 overlaps and one of 1.1 does not.
    EXPECT_TRUE(overlaps({2, -2, 0.9f}, {2, 2, 0.9f})) << "crossing";
    EXPECT_FALSE(overlaps({2, -2, 1.1f}, {2, 2, 1.1f}));
    EXPECT_FALSE(overlaps({9, -2, 0}, {9, 2, 0})) << "only the endless lines cross";
    EXPECT_TRUE(overlaps({3, 0.9f, 0}, {8, 0.9f, 0})) << "parallel";
    EXPECT_FALSE(overlaps({6, 0, 0}, {8, 0, 0})) << "in line, apart";
    EXPECT_TRUE(overlaps({3, 0.5f, 0}, {3, 0.5f, 0})) << "a sphere";
}

TEST(Vector3i, CountsPrintsAndHashes) {
    constexpr Vector3i cell{1, 2, 3};
    EXPECT_EQ(cell * 2 + Vector3i::down - Vector3i::one, (Vector3i{1, 2, 5}));
    EXPECT_EQ(Vector3i::Manhatten(cell, Vector3i::back), 7);
    EXPECT_EQ(cell.ToString(), "[Vector3i] (1,2,3)");
    // The hash starts at 17 and multiplies by 23 before adding each coordinate: 17 * 23 * 23 * 23
    // = 206839, 1 * 529, 2 * 23, then 3.
    EXPECT_EQ(cell.GetHashCode(), 206839 + 529 + 46 + 3);
}

} // namespace
} // namespace VORN
