/*
 * Plays short runs and checks how the chaser, the runner's stumbles, deaths and revives, and the
 * camera act on one another. Tests advance the run by time, by distance or until a condition
 * holds, and then compare positions, states and the counts kept by the fixture. Chase and Filming
 * are two names for that one fixture and serve only to group the tests.
 */
#include "RunnerTest.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "runner/character/motor/DeathState.h"
#include "runner/character/motor/RunningState.h"
#include "support/LogCapture.h"

namespace VORN::Tarnox {
namespace {

using Chase = RunnerTest;

// The chaser starts 10 behind and still is at 4.9 seconds. At 6.4 it is dropping back but visible,
// and at 6.6 it is 30 behind and hidden.
TEST_F(Chase, TheChaserDropsBackAndReturnsOnAStumble) {
    Play(4.9f);
    EXPECT_NEAR(ChaserGap(), 10, 0.01f);
    Play(1.5f);
    EXPECT_TRUE(ChaserVisible());
    Play(0.2f);
    EXPECT_NEAR(ChaserGap(), 30, 0.01f);
    EXPECT_FALSE(ChaserVisible());

    // Puts a bush 20 ahead of the runner's feet, in his path. The doubled braces are how fmt
    // writes a single one.
    Spawn(fmt::format("{{position: [0, 0, {}], CharacterTrigger: {{colliderType: LowCell}}, StumbleTrigger: {{trigger: "
                      "$, deathCauseType: Entity, entityType: entity_bush}}}}",
                      Feet().z + 20));
    PlayUntil([&] { return !Stumbles.empty(); });
    EXPECT_EQ(Tracker->GetStumbleType(Stumbles.at(0)), StumbleType::Minor);
    Play(0.75f);
    EXPECT_NEAR(ChaserGap(), 10, 0.01f);
    EXPECT_TRUE(ChaserVisible());
}

TEST_F(Chase, AStumbleInsideTheWindowKillsAMomentLater) {
    // Stumbles come at 5.1, 10.2 and 15.1 seconds. The second is 5.1 after the first and does no
    // harm; the third is only 4.9 after the second and kills.
    Play(5.1f);
    Tracker->Stumble({});
    Play(5.1f);
    Tracker->Stumble({});
    Play(4.9f);
    EXPECT_EQ(Deaths, 0);
    Tracker->Stumble({});
    // Death follows the stumble by 0.2 seconds. Time moves in whole steps, hence a tolerance of
    // just over one.
    EXPECT_NEAR(PlayUntil([&] { return Deaths > 0; }), 0.2f, 1.1f * Step);
    EXPECT_TRUE(Tracker->LastDeathCause.WasStumbling);

    // A run starts inside the window.
    Begin();
    Play(4.8f);
    Tracker->Stumble({});
    Play(0.3f);
    EXPECT_EQ(Deaths, 1);
}

TEST_F(Chase, ACrashInTheAirEndsTheRunOnLandingWithACatch) {
    PlaceBlock({0, 0, 100}, {1, 2, 10});
    PlayTo(60);
    Swipe(Up);
    PlayUntil([&] { return !Tracker->IsAlive(); });
    // The runner stops being alive at the crash, but the death is counted only once he has landed.
    EXPECT_EQ(Deaths, 0);
    EXPECT_EQ(Tracker->LastDeathCause.Type, DeathCauseType::Wall);
    // A swipe after the crash must be ignored, so he is still in the middle lane at x 0.
    Swipe(Left);
    Play(1);
    EXPECT_EQ(Deaths, 1);
    EXPECT_NEAR(Feet().x, 0, 0.01f);
    EXPECT_LT(glm::distance(Chaser->GetTransform().Position(), Feet()), 0.3f);
}

TEST_F(Chase, AMovingTrainSendsTheChaserPastTheCamera) {
    int hits = 0;
    Channel("CharacterHitByMovingTrain")->AddListener(this, [&] { ++hits; });
    PlaceEntity(100, 0, 28, "entity_moving_train");
    PlayTo(200);
    Play(0.3f);
    EXPECT_EQ(hits, 1);
    EXPECT_NEAR(Chaser->GetComponentInChildren<GuardAndDogGraphics>()->DogTransform().Position().z, Eye().z + 32,
                0.01f);
}

TEST_F(Chase, ABoardTurnsACrashIntoAReviveThatIgnoresStumblesButNotCrashes) {
    const auto barrier = PlaceEntity(50, 0, 10);
    PlaceEntity(100, 0, 10);
    Tracker->SetAutoRevive(this, true);
    PlayUntil([&] { return Tracker->CurrentState() == State::Reviving; });
    // Takes away the barrier that was hit, so the crash still to come is with the one at 100.
    // Auto-revive is switched off as well, which lets that crash count as a death.
    barrier->SetActive(false);
    Tracker->SetAutoRevive(this, false);
    Tracker->Stumble({});
    EXPECT_TRUE(Stumbles.empty());
    EXPECT_EQ(Deaths, 0);
    Play(0.7f);
    EXPECT_EQ(Deaths, 1);
}

TEST_F(Chase, AReviveKeepsTheInvincibilityOfItsBonus) {
    Tracker->Kill({});
    // Added while the runner is dead. Revive must keep this owner, or the second Kill would
    // succeed.
    Tracker->AddInvincibilityOwner(this);
    Tracker->Revive();
    Tracker->Kill({});
    EXPECT_TRUE(Tracker->IsAlive());
}

TEST_F(Chase, AnOwnerAddedTwiceOrRemovedUnknownIsNamedInTheWarning) {
    const Log& meta = AppLegacyLoggers::Instance().Meta;
    const LogLevel level = meta.Channel->Level();
    // Opens the channel to every level so that the warnings reach the capture. The old level is
    // put back at the end, because the logger is shared with other tests.
    meta.Channel->SetLevel(LogLevel::All);
    const LogCapture log;
    const CharacterInfo* owner = Runner.Get();
    Tracker->AddInvincibilityOwner(owner);
    Tracker->AddInvincibilityOwner(owner);
    // The owner was registered for invincibility only, so auto-revive does not know it.
    Tracker->RemoveAutoReviveOwner(owner);
    const std::string named = "Owner is " + Runner->Owner().Name() + " (";
    const auto warned = [&](std::string_view attempt) {
        return std::ranges::any_of(log.Lines, [&](const std::string& line) {
            // The object's name and the type are looked for separately, leaving open what stands
            // between them.
            return line.find(fmt::format("[CharacterStumble] Attempting to {}. {}", attempt, named)) !=
                       std::string::npos &&
                   line.find("CharacterInfo)") != std::string::npos;
        });
    };
    EXPECT_TRUE(warned("add invincibility twice")) << testing::PrintToString(log.Lines);
    EXPECT_TRUE(warned("remove unregistered autorevive")) << testing::PrintToString(log.Lines);
    meta.Channel->SetLevel(level);
}

TEST_F(Chase, ACrashOnAPadsArcLeavesTheRunnerDead) {
    PlaceBlock({0, 0, 40}, {1, 6, 4});
    Motor->ForceJumpTo(Feet().z, 0, 45, 120);
    PlayUntil([&] { return !Tracker->IsAlive(); });
    // The forced jump must not carry on after the crash and put the motor back into another state.
    EXPECT_TRUE(Motor->IsIn<DeathState>());
}

TEST_F(Chase, APogoBounceThatEndsOnTheGroundEndsTheInvincibility) {
    Channel("PogostickStarted")->Raise();
    // The curve ends at -0.1, below its starting height, so the bounce meets the ground before the
    // curve runs out.
    const AnimationCurve arc{{{0, 0}, {0.4f, 1}, {0.8f, -0.1f}}};
    Motor->ForceCustomJump(Feet().z, 0,
                           {.HeightCurve = arc, .Speed = 100, .Height = 60, .Distance = 200, .ApexTime = 0.4f}, true);
    Play(1);
    EXPECT_EQ(Tracker->CurrentState(), State::Invincible);
    EXPECT_EQ(View->CurrentConfig()->Name(), "camera_pogo");
    // Invincibility and the pogo camera both have to end on the return to running.
    PlayUntil([&] { return Motor->IsIn<RunningState>(); });
    EXPECT_EQ(Tracker->CurrentState(), State::Normal);
    EXPECT_EQ(View->CurrentConfig()->Name(), "camera_run");
}

using Filming = RunnerTest;

TEST_F(Filming, TheRigFacesTheRunnerAtHomeAndHandsOverBehindHim) {
    // Repeated so that the move from home to run and back also works on later visits.
    for (int visit = 0; visit < 3; ++visit) {
        // The first reset finds the rig at home already.
        Rig->OnReset();
        View->UpdateMenu();
        RunFrames(2);
        EXPECT_LT(glm::distance(Eye(), Vec3(0, 9, 22)), 1.8f);
        EXPECT_LT(View->GetTransform().Forward().z, -0.99f);

        Rig->OnStart();
        RunSeconds(1);
        // Kept from before the run begins, to show that Begin does not make the camera jump to a
        // new direction.
        const Vec3 forward = View->GetTransform().Forward();
        EXPECT_LT(glm::distance(Eye(), Vec3(0, 32, -34)), 1.8f);
        Begin();
        EXPECT_LT(AngleBetween(View->GetTransform().Forward(), forward), 0.1f);
    }
}

TEST_F(Filming, AShiftOfTheWorldChangesNothingBetweenRunnerChaserAndCamera) {
    Begin({0, 0, 49990});
    Motor->ForceJumpTo(Feet().z, 0, 45, 120);
    Play(0.3f);
    const float before = Feet().z;
    // All three must move by the same amount before the next tick; otherwise the gaps of 34 and 10
    // checked below would break.
    Motor->WorldReposition(50000);
    View->WorldReposition(50000);
    Chaser->WorldReposition(50000);
    EXPECT_NEAR(Feet().z - Eye().z, 34, 0.01f);
    EXPECT_NEAR(ChaserGap(), 10, 0.01f);
    Tick();
    // The jump goes on across the shift: the runner is 50000 back plus one step's advance at 120 a
    // second.
    EXPECT_NEAR(Feet().z, before - 50000 + 120 * Step, 0.02f);
}

TEST_F(Filming, EffectsComeAndGo) {
    const auto effects = View->Effects();
    const Transform& stripes = *View->GetTransform().Find("Stripes");
    effects->PlayReviveEffect();
    effects->PlaySpeedStripes();
    effects->PlaySpeedStripes();
    EXPECT_EQ(stripes.ChildCount(), 1);
    effects->StopSpeedStripes();
    effects->StopSpeedStripes();
    // Stopped stripes may be either removed or just inactive. The child count is tested first, so
    // GetChild is not called when there is none.
    EXPECT_TRUE(stripes.ChildCount() == 0 || !stripes.GetChild(0).Owner().ActiveSelf());
}

} // namespace
} // namespace VORN::Tarnox
