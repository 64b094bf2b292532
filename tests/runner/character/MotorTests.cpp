/*
 * Checks how the runner moves and collides: lane changes, jumps, rolls, ramps, stumbles, deaths,
 * flights and pads. The Motion tests repeat at several frame rates and compare positions and
 * durations with fixed numbers. The Running tests use the fixture's usual step and look at speed,
 * buffered swipes, combined abilities and launches. Both place obstacles ahead, steer by swipes or
 * direct motor calls, and read the motor's state and the recorded stumbles and deaths.
 */
#include "RunnerTest.h"
#include "runner/character/motor/FallingState.h"
#include "runner/character/motor/RollingState.h"
#include "runner/character/motor/RunningState.h"

namespace VORN::Tarnox {
namespace {

// Gap between the feet and the surface they stand on. Expected heights include it, for example 28
// + 0.2 on a roof.
constexpr float Skin = 0.2f;

/// What a player feels must not depend on the frame rate.
class Motion : public RunnerTest, public testing::WithParamInterface<int> {
    void SetUp() override {
        // Set before the base SetUp, which already runs with it: 30 frames per second give a step
        // of about 0.033 s.
        Step = 1.0f / static_cast<float>(GetParam());
        RunnerTest::SetUp();
        // Leaves the runner free of any earlier stumble, so that the trip in a test is judged on
        // its own.
        Tracker->RecoverIfStumbling();
    }
};
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, Motion, testing::Values(30, 60, 144));

TEST_P(Motion, SwipesChangeLaneAndTheEdgeTripsOnce) {
    Swipe(Left);
    // Time is measured in whole frames, so the tolerance is one step and a little more.
    EXPECT_NEAR(PlayUntil([&] { return Feet().x < -19.99f; }), 0.23f, 1.1f * Step);
    // Both swipes go beyond the left lane, yet only one stumble may be recorded.
    for (int swipe = 0; swipe < 2; ++swipe) {
        Play(0.2f);
        Swipe(Left);
    }
    Play(0.3f);
    ASSERT_EQ(Stumbles.size(), 1);
    EXPECT_EQ(Tracker->GetStumbleType(Stumbles[0]), StumbleType::Boundary);
    EXPECT_NEAR(Feet().x, -20, 0.01f);

    // The second swipe waits for the first change to end.
    Swipe(Right);
    Play(0.1f);
    Swipe(Right);
    Play(0.6f);
    EXPECT_NEAR(Feet().x, 20, 0.01f);
}

TEST_P(Motion, AJumpHasTheSameArcAndClearsABarrier) {
    PlaceEntity(100, 0, 10);
    PlayTo(60);
    Swipe(Up);
    // Takes the runner off the ground first. Otherwise Grounded would still hold and end the wait
    // at once; the Step added below accounts for this frame.
    Tick();
    float apex = 0;
    const float airTime = Step + PlayUntil([&] {
                              apex = std::max(apex, Feet().y);
                              return Motor->Grounded();
                          });
    // At speed 100 the jump begins near 60 and peaks 0.4 s later, near 100, right where the
    // barrier stands.
    EXPECT_NEAR(apex, 20 + Skin, 0.05f);
    EXPECT_NEAR(airTime, 0.8f, 1.1f * Step);
    EXPECT_TRUE(Motor->IsIn<RunningState>());
    EXPECT_TRUE(Stumbles.empty());
    EXPECT_EQ(Deaths, 0);
}

TEST_P(Motion, ARollPassesUnderABarThatKillsARunner) {
    PlaceEntity(100, 6, 25);
    PlaceEntity(300, 6, 25);
    PlayTo(70);
    Swipe(Down);
    Tick();
    // A roll of 0.65 s at speed 100 covers 65 units, from 70 to about 135, and so passes the bar
    // at 100. The one at 300 meets an upright runner.
    EXPECT_NEAR(PlayUntil([&] { return !Motor->IsIn<RollingState>(); }), 0.65f, 1.1f * Step);
    PlayTo(400);
    EXPECT_NEAR(Feet().z, 298.3f, 0.1f);
    EXPECT_EQ(Deaths, 1);
    EXPECT_EQ(Tracker->LastDeathCause.VerticalImpact, VerticalImpactType::Head);
}

TEST_P(Motion, ARampLeadsOntoTheRoofAtAnySpeedAndPlace) {
    // The elapsed time sets the speed: 0 gives 100 and 200 gives 200. At 49000 neighbouring float
    // values are about 0.004 apart, so the last case also tests precision far from the origin.
    for (const auto [start, elapsed] : {std::pair{0.0f, 0.0f}, {2000, 200}, {49000, 200}}) {
        PlaceBlock({0, 0, start + 90}, {1, 2, 7}, "Ramp");
        // A cell is 11.25 long, so seven of them reach from 90 to 168.75 and the roof begins
        // exactly where the ramp ends. Its 20 cells end at 393.75: at 380 the runner is still on
        // top, at 600 back on the ground.
        PlaceBlock({0, 0, start + 168.75f}, {1, 2, 20});
        Begin({0, 0, start}, elapsed);
        PlayTo(start + 380);
        EXPECT_NEAR(Feet().y, 28 + Skin, 0.05f);
        EXPECT_NEAR(Eye().y, 60 + Skin, 0.5f);
        PlayTo(start + 600);
        EXPECT_NEAR(Feet().y, Skin, 0.05f);
        EXPECT_TRUE(Stumbles.empty());
        EXPECT_EQ(Deaths, 0);
    }
}

TEST_P(Motion, ATrainsSideTripsOnceAndSendsTheRunnerBack) {
    PlaceBlock({20, 0, 20}, {1, 2, 20});
    PlayTo(60);
    Swipe(Right);
    Play(0.8f);
    ASSERT_EQ(Stumbles.size(), 1);
    EXPECT_EQ(Stumbles[0].HorizontalImpact, HorizontalImpactType::Right);
    EXPECT_NEAR(Feet().x, 0, 0.01f);
    EXPECT_TRUE(Tracker->IsAlive());
}

TEST_P(Motion, AClippedCornerBouncesTheRunnerBack) {
    PlaceBlock({20, 0, Feet().z + 50}, {1, 2, 20});
    Play(0.4f);
    // He is near 40 and needs 0.23 s to change lane, so he passes the front edge at 50 while still
    // between the lanes.
    Swipe(Right);
    Play(0.8f);
    ASSERT_EQ(Stumbles.size(), 1);
    EXPECT_NEAR(Feet().x, 0, 0.01f);
    EXPECT_TRUE(Tracker->IsAlive());
}

TEST_P(Motion, ALowEdgeTripsTheRunnerWhoDropsBackDown) {
    PlaceEntity(50, 0, 4);
    PlayTo(90);
    ASSERT_EQ(Stumbles.size(), 1);
    EXPECT_EQ(Stumbles[0].VerticalImpact, VerticalImpactType::Legs);
    EXPECT_NEAR(Feet().y, Skin, 0.05f);
}

TEST_P(Motion, TheLowSideOfARampIsSteppedOntoAndTheHighSideIsNot) {
    PlaceBlock({20, 0, 100}, {1, 2, 7}, "Ramp");
    PlaceBlock({20, 0, 178.75f}, {1, 2, 20});
    // The ramp rises 28 over 78.75 units. Here, at its foot, the side is low enough to step onto;
    // at 145, in the second pass, it is already 16 high and throws him back.
    PlayTo(100);
    Swipe(Right);
    PlayTo(250);
    EXPECT_TRUE(Stumbles.empty());
    EXPECT_NEAR(Feet().y, 28 + Skin, 0.05f);

    Begin();
    Tracker->RecoverIfStumbling();
    PlayTo(145);
    Swipe(Right);
    PlayTo(250);
    EXPECT_EQ(Stumbles.size(), 1);
    EXPECT_NEAR(Feet().x, 0, 0.01f);
    EXPECT_EQ(Deaths, 0);
}

using Running = RunnerTest;

TEST_F(Running, SpeedFollowsTheRampAndCarriesOnAfterARevive) {
    // The speed grows by 0.5 for each second, from 100 to a limit of 200, which it no longer
    // exceeds at 300.
    for (const auto [elapsed, speed] : {std::pair{0.0f, 100.0f}, {100, 150}, {200, 200}, {300, 200}}) {
        Begin({}, elapsed);
        EXPECT_NEAR(Motor->Velocity.z, speed, 0.1f);
    }
    Tracker->Kill({});
    Tracker->Revive();
    Deaths = 0;
    // Handing back the elapsed time keeps the speed of 200; starting from 0 would drop it to 100.
    Motor->StartMotor(Motor->ElapsedRunTime());
    // A swipe in the first frame, at speed 0, must still arrive.
    Swipe(Left);
    Play(0.4f);
    EXPECT_FLOAT_EQ(Motor->Velocity.z, 200);
    EXPECT_FALSE(Motor->IsChangingLane());
    EXPECT_NEAR(Feet().x, -20, 0.01f);
}

TEST_F(Running, AnEarlySwipeJumpsOnLandingAndADiveEndsInARoll) {
    int jumps = 0;
    Motor->Events().OnJumpStarted.Add([&] { ++jumps; });
    Swipe(Up);
    Play(0.1f);
    Swipe(Up); // Dropped: the landing is over half a second away.
    Play(0.8f);
    EXPECT_EQ(jumps, 1);

    Swipe(Up);
    // With 0.2 s left of a 0.8 s jump, the next swipe is near enough to the landing to be kept,
    // which makes the third jump.
    Play(0.6f);
    Swipe(Up);
    Play(0.4f);
    EXPECT_EQ(jumps, 3);
    Swipe(Down);
    // The rest of the jump would take about 0.6 s, so arriving within 0.15 s shows that the dive
    // speeds up the fall.
    EXPECT_LT(PlayUntil([&] { return Motor->IsIn<RollingState>(); }), 0.15f);
}

TEST_F(Running, AbilitiesCombineWhileTheyHaveUsers) {
    CharacterMotorAbilities& abilities = Motor->Abilities();
    const auto twice = abilities.AddAbility(
        New<JumpAbilityInstance>(JumpAbilityValues{.JumpLimit{true, 2}, .JumpHeightMultiplier{true, 1.5f}}, "twice"));
    const auto high = abilities.AddAbility(
        New<JumpAbilityInstance>(JumpAbilityValues{.JumpHeight{true, 30}, .JumpHeightMultiplier{true, 1.5f}}, "high"));
    const auto fast =
        abilities.AddAbility(New<MovementAbilityInstance>(MovementAbilityValues{.MinSpeedAddition{true, 40}}, "fast"));
    // A second ability with the same name is not added; the call returns the existing one.
    EXPECT_EQ(abilities.AddAbility(New<JumpAbilityInstance>(JumpAbilityValues{}, "high")), high);
    // Abilities have no effect until someone registers as a user.
    EXPECT_FLOAT_EQ(abilities.JumpHeight(), 20);

    twice->RegisterUser(this);
    high->RegisterUser(this);
    fast->RegisterUser(this);
    fast->SetT(0.5f);
    // Multipliers are added, not multiplied: 30 * (1.5 + 1.5) = 90, where a product would give
    // 67.5.
    EXPECT_FLOAT_EQ(abilities.JumpHeight(), 90);
    EXPECT_FLOAT_EQ(abilities.AirJumpHeight(), 60);
    // SetT scales the addition: 100 + 0.5 * 40 = 120.
    EXPECT_FLOAT_EQ(abilities.MinSpeed(), 120);
    high->UnregisterUser(this);
    EXPECT_FLOAT_EQ(abilities.JumpHeight(), 30);

    // The limit of 2 still applies: one jump from the ground, one in the air, and the third is
    // refused.
    for (const bool allowed : {true, true, false}) {
        EXPECT_EQ(Motor->Jump(), allowed);
        Play(0.1f);
    }
}

TEST_F(Running, AFlightTakesOnlyLaneChangesAndEndsOnce) {
    int finishes = 0;
    Motor->Events().OnFlightFinished.Add([&] { ++finishes; });
    PlaceBlock({0, 0, 20}, {1, 2, 4});
    Motor->Fly(90, 3, 150, 1);
    Play(1.1f);
    // Must be ignored: the height of 90 below shows that the flight went on, while the later swipe
    // to the right is obeyed.
    Swipe(Down);
    Play(0.6f);
    Swipe(Right);
    Play(0.6f);
    EXPECT_NEAR(Feet().x, 20, 0.01f);
    EXPECT_NEAR(Feet().y, 90, 0.01f);
    EXPECT_GT(Eye().y, 110);
    EXPECT_FALSE(ChaserVisible());
    PlayUntil([&] { return Motor->IsIn<RunningState>(); });
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(View->CurrentConfig()->Name(), "camera_run");

    // One that ends during the climb.
    Motor->Fly(90, 0.5f, 150, 1);
    PlayUntil([&] { return Motor->IsIn<RunningState>(); });
    EXPECT_EQ(finishes, 2);
    EXPECT_NEAR(Feet().y, Skin, 0.05f);
}

TEST_F(Running, ALowEdgeSteppedOntoDuringAPadJumpEndsItInAFall) {
    PlaceEntity(40, 0, 1.5f);
    int falls = 0;
    Motor->Events().OnFallStarted.Add(this, [&] { ++falls; });
    Motor->ForceJumpTo(Feet().z + 60, 0, 45, 120);
    PlayTo(45);
    EXPECT_EQ(falls, 1);
}

TEST_F(Running, PadsLaunchAlongTheirArcAndATapPadWaitsForTheTap) {
    Spawn("{position: [0, 0, 50], CharacterTrigger: {colliderType: LowCell}, JumpPad: {targetSpeed: 120, height: 45}}");
    Spawn("{position: [0, 0, 400], CharacterTrigger: {colliderType: LowCell}, TapLaunchPad: {trigger: $, targetSpeed: "
          "120}}");
    // Falling begins at the top of the arc, so this is the place to check the pad's height.
    PlayUntil([&] { return Motor->IsIn<FallingState>(); });
    EXPECT_NEAR(Feet().y, 45, 0.3f);
    // The pad's cell starts at 50 and its middle is 5.625 further on. From there he rises for 0.6
    // s at speed 120.
    EXPECT_NEAR(Feet().z, 55.625f + 120 * 0.6f, 4);

    Play(6);
    // Six seconds would carry him far past 400, so standing there shows that the pad holds him
    // until the tap.
    EXPECT_NEAR(Feet().z, 405.625f, 2);
    VornInput::Instance()->OnSingleTap.Raise();
    Play(1);
    EXPECT_GT(Feet().z, 500);
}

} // namespace
} // namespace VORN::Tarnox
