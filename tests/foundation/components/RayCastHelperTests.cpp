/*
 * Casts rays along z at boxes two units deep and reads each hit from the helper's shared result
 * slot, which the next cast may overwrite.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/utilities/RayCastHelper.h"
#include "support/EngineTest.h"

namespace VORN::Tarnox {
namespace {

struct RayCasts : EngineTest {
    static void Box(float z) {
        const auto object = SceneObject::Create("Box");
        object->GetTransform().SetLocalPosition({0, 0, z});
        object->AddComponent<BoxCollider>([](BoxCollider& box) { box.SetSize(Vec3(2)); });
    }
};

TEST_F(RayCasts, LeaveTheirHitInTheSharedSlotAndTheNearestOfSeveralWins) {
    // Created out of order, so that creation order cannot pass for nearness. The box at 4 begins
    // at z = 3.
    for (const float z : {10, 4, 7})
        Box(z);
    ASSERT_TRUE(RayCastHelper::RaycastNearest({}, Axis::Forward, 99, LayerMask::Everything()));
    EXPECT_FLOAT_EQ(RayCastHelper::LastResult[0].Point.z, 3);

    // Starts between the box that ends at 8 and the one that begins at 9.
    ASSERT_TRUE(RayCastHelper::Raycast({0, 0, 8.5f}, Axis::Forward, LayerMask::Everything()));
    EXPECT_FLOAT_EQ(RayCastHelper::LastResult[0].Point.z, 9);
    EXPECT_FALSE(RayCastHelper::Raycast(Ray{{0, 0, 20}, Axis::Forward}, 99, LayerMask::Everything()));
}

} // namespace
} // namespace VORN::Tarnox
