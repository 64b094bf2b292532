/*
 * Builds small scenes of boxes and checks what the character controller, trigger events and
 * physics queries report about them. PhysicsTest makes the boxes and one runner, whose contacts
 * gather in Hits; Runner has to be called before Feet, which reads the runner it keeps. RunTest
 * repeats its runs at 144, 60, 30 and 15 frames a second, so a result may not depend on how far
 * one move goes. Each of its frames moves the runner first and then lets the engine run, and a
 * TriggerLog keeps the events in order.
 */
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace VORN {
namespace {

// Neighbouring floats are 1/256 apart at this distance, so positions round far more coarsely here
// than near the origin.
constexpr float FarZ = 49'000;
constexpr float RunSpeed = 200;

struct TriggerLog : Component, ITriggerListener {
    void OnTriggerEnter(Collider& other) override { Calls += '+'; }
    void OnTriggerExit(Collider& other) override { Calls += '-'; }
    std::string Calls;
};

class PhysicsTest : public EngineTest {
protected:
    static BoxCollider& Box(Vec3 center, Vec3 size, bool trigger = false, Transform* parent = nullptr) {
        const auto object = SceneObject::Create("Box", parent);
        object->GetTransform().SetLocalPosition(center);
        return *object->AddComponent<BoxCollider>([&](BoxCollider& box) {
            box.SetSize(size);
            box.IsTrigger = trigger;
        });
    }

    /// Nine tall, with its feet at its position.
    CharacterController& Runner(Vec3 feet) {
        // Half the height of 9 equals the centre's 4.5, which puts the lowest point of the capsule
        // at the object's own position.
        _runner = Spawn("CharacterController: {radius: 1.5, height: 9, center: [0, 4.5, 0], stepOffset: 1}")
                      ->GetComponent<CharacterController>();
        _runner->GetTransform().SetPosition(feet);
        _runner->OnHit.Add([this](const ControllerHit& hit) { Hits.push_back(hit); });
        return *_runner;
    }
    Vec3 Feet() const { return _runner->GetTransform().Position(); }

    std::vector<ControllerHit> Hits;

private:
    Ref<CharacterController> _runner;
};

/// By frames a second.
class RunTest : public PhysicsTest, public testing::WithParamInterface<int> {
protected:
    const float Step = 1.0f / GetParam();

    static void LayGround() {
        // The cells reach from 5.6 behind FarZ to 669 beyond it, with their tops at y = 0. The
        // longest run, 3 seconds at 200, needs 600 of that.
        for (int cell = 0; cell < 60; ++cell) {
            Box({0, -7, FarZ + cell * 11.25f}, {20, 14, 11.25f});
        }
    }

    /// Runs with gravity, pressing on the ground as lightly as the game does.
    void Run(CharacterController& runner, float seconds) {
        float fall = -0.01f;
        // At 15 frames a second, 3 seconds are 45 moves of 13.3 units each. The fall is a speed
        // too, and is scaled by the same step.
        for (int frame = 0; frame < RoundToInt(seconds / Step); ++frame) {
            runner.Move(Vec3(0, fall, RunSpeed) * Step);
            fall = runner.IsGrounded() ? -0.01f : fall - 200 * Step;
            RunFrames(1, Step);
        }
    }
};
INSTANTIATE_TEST_SUITE_P(, RunTest, testing::Values(144, 60, 30, 15));

TEST_P(RunTest, CrossesSeamsAndBrushesAWallWithOnlyGroundContacts) {
    LayGround();
    auto& runner = Runner({0, 0, FarZ});
    for (int cell = 0; cell < 60; ++cell) {
        // The wall's face is at x = 6.58 - 5 = 1.58, only 0.08 beyond the runner's radius of 1.5,
        // and has a seam every 11.25 units.
        Box({1.58f + 5, 7, FarZ + cell * 11.25f}, {10, 14, 11.25f});
    }
    Run(runner, 3);

    EXPECT_GE(Hits.size(), 3u * GetParam());
    EXPECT_THAT(Hits, testing::Each(testing::Field(&ControllerHit::Normal, Axis::Up)));
    EXPECT_NEAR(Feet().z, FarZ + 600, 1);
    EXPECT_NEAR(Feet().y, runner.SkinWidth, 0.001);
    EXPECT_EQ(Feet().x, 0);
}

TEST_P(RunTest, RunsUpARampOntoARoofAtFullSpeed) {
    LayGround();
    const Vec3 foot(0, 0, FarZ + 100), top(0, 28, FarZ + 167.5f);
    const Quat pitch = LookRotation(top - foot);
    // The box is 2 thick, so its centre goes 1 down along its own tilted axis; that leaves its
    // upper face on the line from foot to top.
    Box((foot + top) / 2.0f + pitch * Axis::Down, {20, 2, glm::distance(foot, top)}).GetTransform().SetRotation(pitch);
    Box({0, 14, top.z + 250}, {20, 28, 500});
    auto& runner = Runner({0, 0, FarZ});
    Run(runner, 2);

    for (const ControllerHit& hit : Hits) {
        // The ramp rises 28 over 67.5, so its normal has y = 67.5 / 73.1 = 0.92. A hit on an
        // upright end of the ramp or roof would fail.
        EXPECT_GT(hit.Normal.y, 0.9f) << "at " << hit.Point.z;
    }
    EXPECT_NEAR(Feet().z, FarZ + 400, 1);
    EXPECT_NEAR(Feet().y, 28 + runner.SkinWidth, 0.05);
    EXPECT_TRUE(runner.IsGrounded());
}

TEST_P(RunTest, StopsAtAThinBarrier) {
    LayGround();
    // The barrier is 0.1 thick while a move at 15 frames a second covers 13.3, so only a swept
    // move can meet it.
    const auto& barrier = Box({0, 5, FarZ + 101}, {20, 10, 0.1f});
    Run(Runner({0, 0, FarZ}), 1);

    EXPECT_NEAR(Feet().z, FarZ + 101 - 0.05f - 1.58f, 0.02);
    EXPECT_EQ(Hits.back().Collider, &barrier);
    EXPECT_EQ(Hits.back().Normal, Axis::Back);
}

TEST_P(RunTest, EntersAndLeavesEveryThinTriggerOnce) {
    LayGround();
    std::vector<Ref<TriggerLog>> logs;
    for (int i = 1; i <= 20; ++i) {
        // The runner overlaps such a trigger for about 1 + 2 * 1.5 = 4 units of its way, so at 15
        // frames a second many are passed within a single move.
        logs.push_back(Box({0, 5, FarZ + i * 17.3f}, {20, 10, 1}, true).Owner().AddComponent<TriggerLog>());
    }
    Run(Runner({0, 0, FarZ}), 2);

    for (const auto& log : logs) {
        EXPECT_EQ(log->Calls, "+-");
    }
}

TEST_F(PhysicsTest, ReportsCeilingsAndWallsByTheirExactNormals) {
    Box({0, 13, FarZ}, {40, 2, 40});
    Box({-10, 5, FarZ}, {2, 40, 40});
    Runner({0, 0, FarZ}).Move({-20, 10, 5});

    ASSERT_EQ(Hits.size(), 2u);
    // The ceiling's underside is at y = 12, 3 above the runner's head, and the wall's face at x =
    // -9. The upward part of a move is reported before the sideways part.
    EXPECT_EQ(Hits[0].Normal, Axis::Down);
    EXPECT_EQ(Hits[1].Normal, Axis::Right);
    EXPECT_EQ(Feet().z, FarZ + 5);
}

TEST_F(PhysicsTest, StepsOntoAKerbButNotOntoAnythingHigher) {
    Box({0, -1, 0}, {20, 2, 200});
    Box({0, 0.4f, 20}, {20, 0.8f, 20});
    // The kerb's 0.8 is within the step offset of 1, but the rise from 0.8 to 2 is not. The runner
    // stops a radius short of the face at z = 30, at 28.5.
    Box({0, 1, 35}, {20, 2, 10});
    auto& runner = Runner({0, 0, 0});
    for (int frame = 0; frame < 20; ++frame) {
        runner.Move({0, -0.001f, 3});
    }
    EXPECT_NEAR(Feet().y, 0.8f + runner.SkinWidth, 0.001);
    EXPECT_NEAR(Feet().z, 28.5f, 0.2);
}

TEST_F(PhysicsTest, ATrainThatDrivesIntoTheRunnerIsAFrontalHit) {
    Box({0, -1, 0}, {20, 2, 200});
    auto& runner = Runner({0, 0, 0});
    // The box is put over the runner, with its front at z = -2. Pushed out forwards, the runner
    // ends beyond -2 - 1.5 = -3.5.
    Box({0, 14, 28}, {20, 28, 60});
    runner.Move({0, -0.001f, 3});

    EXPECT_THAT(Hits, testing::Contains(testing::Field(&ControllerHit::Normal, Axis::Back)));
    EXPECT_LT(Feet().z, -3.5f);
}

TEST_F(PhysicsTest, TheLayerMatrixLetsAGhostThroughWallsAndTriggers) {
    Spawn("LayerMatrix: {collides: {CharacterNoCollision: [Ground]}}");
    Box({0, -1, 0}, {20, 2, 200}).Owner().SetLayer(LayerMask::NameToLayer("Ground"));
    Box({0, 5, 10}, {20, 10, 1});
    const auto log = Box({0, 5, 15}, {20, 10, 1}, true).Owner().AddComponent<TriggerLog>();
    auto& runner = Runner({0, 0, 0});
    runner.Owner().SetLayer(LayerMask::NameToLayer("CharacterNoCollision"));
    runner.Move({0, -5, 20});
    RunFrames();

    EXPECT_EQ(Feet(), Vec3(0, runner.SkinWidth, 20));
    EXPECT_EQ(log->Calls, "");
}

TEST_F(PhysicsTest, AMagnetFindsPickupsWhenSwitchedOnAndNoneOnTheWayOfAWorldShift) {
    auto& runner = Runner({0, 0, FarZ});
    auto& magnet = Box({0, 0, 0}, Vec3(60), true, &runner.GetTransform());
    magnet.SetEnabled(false);
    const auto near = Box({20, 0, FarZ}, Vec3(2), true).Owner().AddComponent<TriggerLog>();
    const auto onTheWay = Box({20, 0, FarZ / 2}, Vec3(2), true).Owner().AddComponent<TriggerLog>();
    RunFrames();
    EXPECT_EQ(near->Calls, "");

    magnet.SetEnabled(true);
    RunFrames(2);
    EXPECT_EQ(near->Calls, "+");

    // The pickup moves by the same distance as the runner, so their overlap goes on and no second
    // entry is due. The other one lies halfway, where a sweep from the old place to the new would
    // find it.
    runner.GetTransform().SetPosition({});
    near->GetTransform().SetPosition({20, 0, 0});
    RunFrames(2);
    EXPECT_EQ(near->Calls, "+");
    EXPECT_EQ(onTheWay->Calls, "");
}

TEST_F(PhysicsTest, RaysGiveTheNearestHitsThatPassTheirFilters) {
    for (const float z : {40, 10, 30, 20}) {
        Box({0, 0, z}, Vec3(2), z == 10);
    }
    std::array<RaycastHit, 3> hits;
    // The direction is 5 long, yet distances come in world units: the near faces are at 9, 19, 29
    // and 39, and the three places go to the nearest, whatever the order of making.
    ASSERT_EQ(Physics::Raycast({}, {0, 0, 5}, hits), 3);
    EXPECT_FLOAT_EQ(hits[0].Distance, 9);
    EXPECT_FLOAT_EQ(hits[2].Distance, 29);
    EXPECT_EQ(hits[0].Normal, Axis::Back);

    EXPECT_FLOAT_EQ(Physics::Raycast({}, Axis::Forward, 99, LayerMask::Everything(), TriggerRule::Ignore)->Distance,
                    19);
    EXPECT_FALSE(Physics::Raycast({}, Axis::Forward, 8.9f));
    EXPECT_FALSE(Physics::Raycast({}, Axis::Forward, 99, LayerMask::Named({"Pickup"})));
    EXPECT_EQ(Physics::Raycast({0, 0, 10}, Axis::Forward, 0.1f).value().Distance, 0);
}

TEST_F(PhysicsTest, QueriesSeeEveryChangeAtOnce) {
    const auto world = SceneObject::Create("World");
    auto& box = Box({0, 0, FarZ}, Vec3(2), false, &world->GetTransform());
    std::array<Ref<Collider>, 4> found;
    // No frame runs between a change and the next count, so each query has to take in moves,
    // switches and sizes by itself.
    const auto countAt = [&](float z) { return Physics::OverlapSphere({0, 0, z}, 1, found); };
    EXPECT_EQ(countAt(FarZ), 1);

    world->GetTransform().SetPosition({0, 0, -FarZ});
    EXPECT_EQ(countAt(FarZ), 0);
    EXPECT_EQ(countAt(0), 1);

    box.Owner().SetActive(false);
    EXPECT_EQ(countAt(0), 0);
    box.GetTransform().SetPosition({0, 0, 500});
    box.Owner().SetActive(true);
    EXPECT_EQ(countAt(500), 1);

    box.GetTransform().SetPosition({0, 0, 600});
    EXPECT_EQ(countAt(610), 0);
    box.SetSize({2, 2, 20});
    EXPECT_EQ(Physics::OverlapBox({0, 0, 610}, Vec3(1), found), 1);

    DestroyImmediate(world);
    EXPECT_EQ(countAt(600), 0);
}

} // namespace
} // namespace VORN
