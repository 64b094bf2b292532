/*
 * Checks the pieces that a route puts in the runner's way: triggers, teleporters, treadmills and
 * camera zones. Pieces are spawned from short descriptions or entered by switching the motor's
 * state directly, then the runner passes through them. Results are read from events, from the
 * motor, or from the camera side, where a detector on the runner reports the zones and the camera
 * controller obeys them.
 */
#include "RunnerTest.h"
#include "engine/scene/Scene.h"
#include "runner/character/camera/CameraZoneDetector.h"
#include "runner/character/camera/RunnerCameraController.h"
#include "runner/character/motor/FallingState.h"
#include "runner/character/motor/RollingState.h"
#include "runner/character/motor/TeleportingState.h"
#include "runner/character/motor/TreadmillingState.h"
#include "runner/character/triggers/TeleportExitPad.h"
#include "runner/character/triggers/TriggerBase.h"

namespace VORN::Tarnox {
namespace {

using RoutePieces = RunnerTest;

TEST_F(RoutePieces, ATriggerReportsOnePassUntilItIsEnabledAgain) {
    const auto object = Spawn("{position: [0, 0, 20], CharacterTrigger: {colliderType: LowCell, forceComplete: true}}");
    std::string passes;
    object->GetComponent<TriggerBase>()->OnCharacterEnter.Add([&] { passes += '('; });
    object->GetComponent<TriggerBase>()->OnCharacterExit.Add([&] { passes += ')'; });
    // The second pass crosses the same trigger and must stay silent, because it has already
    // reported.
    for (int pass = 0; pass < 2; ++pass) {
        Begin();
        PlayTo(50);
    }
    EXPECT_EQ(passes, "()");

    object->SetActive(false);
    object->SetActive(true);
    Begin();
    PlayTo(25);
    // At 25 the runner is still inside the cell, which reaches from 20 to 31.25. Switching the
    // trigger off has to supply the missing exit.
    object->SetActive(false);
    EXPECT_EQ(passes, "()()");
}

TEST_F(RoutePieces, AProximityTriggerSeesARunnerWhoIsPassingThroughEverything) {
    float seenAt = 0;
    Spawn("{position: [0, 0, 100], ProximityTrigger: }")->GetComponent<TriggerBase>()->OnCharacterEnter.Add([&] {
        // The place must be noted inside the handler; after PlayTo the runner has moved on. He is
        // noticed 40 units before the trigger, even in flight.
        seenAt = Feet().z;
    });
    Motor->Fly(90, 3, 150, 1);
    PlayTo(100);
    EXPECT_NEAR(seenAt, 60, 3);
}

TEST_F(RoutePieces, ATeleportLeavesOnTheCurveThatSuitsTheSpeed) {
    const auto pad = Spawn(R"(
position: [20, 0, 500]
TeleportExitPad: {exitCurves: [$Slow, $Fast, $Faster]}
children:
  Slow: {TeleporterJumpCurve: {characterSpeedCondition: 50, height: 10, targetSpeed: 100}}
  Fast: {TeleporterJumpCurve: {characterSpeedCondition: 90, height: 45, targetSpeed: 100}}
  Faster: {TeleporterJumpCurve: {characterSpeedCondition: 150, height: 80, targetSpeed: 100}})")
                         ->GetComponent<TeleportExitPad>();
    // A curve needs at least its own speed. None accepts 20, so the result is null unless the
    // second argument asks for the slowest curve as a substitute.
    EXPECT_FALSE(pad->GetExitCurveOrNull(20, false));
    EXPECT_EQ(pad->GetExitCurveOrNull(20, true)->Name(), "Slow");

    PlaceBlock({0, 0, 100}, {2, 2, 10});
    // The pad is set after the switch because it belongs to the new state, and before any time
    // passes.
    Motor->SwitchState<TeleportingState>()->ExitPad = pad;
    PlayUntil([&] { return Motor->IsIn<FallingState>(); });
    EXPECT_NEAR(Feet().x, 20, 0.01f);
    // At speed 100 the curves for 50 and 90 both qualify and the higher one wins, which the height
    // of 45 proves.
    EXPECT_NEAR(Feet().y, 45, 0.3f);
    EXPECT_TRUE(Motor->ColliderEnable());
}

TEST_F(RoutePieces, ATreadmillDropsAnEarlySwipeAndKeepsALaterOne) {
    const auto treadmill = Motor->SwitchState<TreadmillingState>();
    treadmill->TargetPosition = {0, 0, 30};
    Swipe(Up);
    Play(0.2f);
    Swipe(Down);
    EXPECT_NEAR(PlayUntil([&] { return !Motor->IsIn<TreadmillingState>(); }), 0.2f, 2.1f * Step);
    // Rolling, not jumping, shows that only the swipe made after 0.2 s was kept.
    EXPECT_TRUE(Motor->IsIn<RollingState>());
    EXPECT_NEAR(Feet().z, 30, 2);
}

TEST_F(RoutePieces, TheLowestOfOverlappingCameraZonesCounts) {
    Spawn("{position: [-20, 0, 20], CameraZone: {size: [3, 2, 8]}}");
    const auto stopper = Spawn("{position: [-20, 0, 50], CameraZone: {size: [3, 1, 4], stopsCamera: true}}");
    const auto detector = Runner->GetComponent<CameraZoneDetector>();

    PlayTo(30);
    // A cell is 14 high and the limit lies 1 below the zone's top: 2 * 14 - 1 = 27. The flatter
    // zone gives 13, and where both overlap the lower value counts.
    EXPECT_FLOAT_EQ(detector->GetMaxCameraHeight(), 27);
    PlayTo(60);
    EXPECT_FLOAT_EQ(detector->GetMaxCameraHeight(), 13);
    EXPECT_TRUE(detector->StopsCamera());
    stopper->SetActive(false);
    // Asked without any time passing, so a zone that is switched off must stop counting at once.
    EXPECT_FALSE(detector->StopsCamera());
    PlayTo(130);
    EXPECT_FALSE(detector->InActiveZone());
}

TEST_F(RoutePieces, TheFollowCameraTrailsALaneChangeAndStaysUnderAZonesCap) {
    Spawn("{position: [-20, 0, 0], CameraZone: {size: [3, 2, 40]}}");
    const auto scene = Spawn(R"(
children:
  Runner: {template: runner}
  Follower:
    RunnerCameraController: {characterMotion: $Runner, detector: $Runner, config: {defaultCameraOffset: [0, 30, -30]}})");
    const auto follower = Scene::FindComponent<RunnerCameraController>();
    // Only the scene's own runner may stay active; Motor is pointed at it next, so that the test
    // goes on with the one the camera follows.
    Runner->Owner().SetActive(false);
    Motor = scene->GetComponentInChildren<CharacterMotor>();
    Motor->Teleport({});
    Motor->StartMotor(0);
    Swipe(Right);
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        // The motor moves before the camera. The other way round, the camera would lag by a
        // frame's travel, more than the 0.05 allowed below.
        Motor->UpdateMovement();
        follower->UpdateCamera();
    }
    // The runner is at x 20 and the camera trails at 17. Its offset asks for a height of 30, but
    // the zone holds it at 27.
    EXPECT_LT(glm::distance(follower->GetTransform().Position(), Vec3(17, 27, Feet().z - 30)), 0.05f);
}

} // namespace
} // namespace VORN::Tarnox
