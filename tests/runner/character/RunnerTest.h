/*
 * Sets up a run without the menus: the fixture spawns the two systems, a ground box and a runner
 * template, then advances the motor, stumble tracker, chaser and camera by hand in a fixed order.
 * Derived tests place obstacles, swipe, and play for a time or until a condition holds, then read
 * positions, recorded stumbles and the death count. SetUpRunner fills the shared references, so it
 * has to run before the other helpers that use them.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/input/VornInput.h"
#include "foundation/signals/EventChannel.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/CharacterStumble.h"
#include "runner/character/DeathCause.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/camera/CameraController.h"
#include "runner/character/camera/CameraRigController.h"
#include "runner/character/chaser/EnemySystem.h"
#include "runner/character/chaser/GuardAndDogBehaviour.h"
#include "runner/character/chaser/GuardAndDogGraphics.h"
#include "runner/character/motor/FlyingState.h"
#include "runner/world/chunks/Block.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace VORN::Tarnox {

/// The shipped runner, chaser and camera on level ground, ticked in the order of a run.
class RunnerTest : public EngineTest, public Trackable {
protected:
    using enum GestureInputType;
    using State = CharacterStumble::State;

    void SetUp() override { SetUpRunner("run_character_logic"); }
    void SetUpRunner(const std::string& runnerTemplate) {
        Spawn("SystemProvider: {systems: [main_character_system, enemy_system]}");
        // The box is centred at y -5 with height 10, so its top lies at y 0. Along z it reaches
        // from -5,000 to 55,000, which leaves ground behind the start as well.
        Spawn("{layer: Ground, TarnoxEntity: {entityType: entity_ground}, "
              "BoxCollider: {center: [0, -5, 25000], size: [60, 10, 60000]}}");
        Spawn("template: " + runnerTemplate);
        const auto system = SystemProvider::Instance()->GetSystem<MainCharacterSystem>();
        Runner = system->MainCharacter();
        Motor = Runner->Motor();
        Tracker = Runner->Stumble();
        View = system->MainCamera();
        Rig = system->MainCameraRig();
        Chaser = SystemProvider::Instance()->GetSystem<EnemySystem>()->GuardAndDogBehaviour();

        Tracker->OnStumble.Add(this, [this](const DeathCause& cause) { Stumbles.push_back(cause); });
        Channel("CharacterDied")->AddListener(this, [this] { ++Deaths; });
        RunFrames();
        View->Initialize(Runner);
        Begin();
    }

    static Ref<EventChannel> Channel(std::string_view name) { return Assets::Load<EventChannel>(name); }

    /// Starts a run at `origin`, that far into the speed ramp.
    void Begin(Vec3 origin = {}, float elapsed = 0) {
        Motor->Teleport(origin);
        Motor->ResetMotor(false);
        Tracker->InitializeStumble();
        Chaser->EnterRunSetup();
        Motor->StartMotor(elapsed);
        // Cleared after the reset and start, so that nothing those steps report counts for the new
        // run, but before the two ticks, since Tick holds the motor still while Deaths is not 0.
        Stumbles.clear();
        Deaths = 0;
        Tick();
        Tick();
    }

    void Tick() {
        RunFrames(1, Step);
        // After a death only the camera goes on. The count is read once per tick, so a death
        // during UpdateMovement still lets the tracker and chaser finish that tick.
        if (Deaths == 0) {
            Motor->UpdateMovement();
            Tracker->UpdateStumbleState();
            Chaser->UpdateMovement();
        }
        View->UpdateGameplay();
    }
    void Play(float seconds) {
        // Rounded, so that a quotient just under a whole number loses no frame: 1 second gives 60
        // ticks.
        for (int frame = RoundToInt(seconds / Step); frame > 0; --frame) {
            Tick();
        }
    }
    /// The seconds that it took; fails the test after 20.
    float PlayUntil(FunctionRef<bool()> done) {
        float seconds = 0;
        // The condition is tested before the first tick, so one that already holds costs no time
        // and returns 0.
        for (; !done() && seconds < 20; seconds += Step) {
            Tick();
        }
        // Evaluates the condition once more, so it must give the same answer when asked twice.
        EXPECT_TRUE(done());
        return seconds;
    }
    void PlayTo(float z) {
        // A death ends the wait too, without failing the test; a caller that needs the arrival has
        // to check Deaths.
        PlayUntil([&] { return Feet().z >= z || Deaths > 0; });
    }
    static void Swipe(GestureInputType gesture) { VornInput::Instance()->OnGestureInput.Raise(gesture); }

    /// A block of cells, as a chunk holds them.
    static Ref<SceneObject> PlaceBlock(Vec3 at, Vector3i cells, std::string_view shape = "Box") {
        const auto object =
            Spawn(fmt::format("{{position: [{}, {}, {}], Block: {{size: [{}, {}, {}], config: {{colliderType: {}}}}}}}",
                              at.x, at.y, at.z, cells.x, cells.y, cells.z, shape));
        object->GetComponent<Block>()->Initialize(nullptr);
        return object;
    }
    /// An entity across the middle lane.
    static Ref<SceneObject> PlaceEntity(float z, float bottom, float top, std::string_view type = "entity_barrier") {
        // The box is 2 deep and centred at z + 1, so its front face lies at z. A bottom of 4 and a
        // top of 10 give centre 7 and height 6.
        return Spawn(fmt::format("{{layer: Environment, position: [0, {}, {}], TarnoxEntity: {{entityType: {}}}, "
                                 "BoxCollider: {{size: [20, {}, 2]}}}}",
                                 (bottom + top) / 2, z + 1, type, top - bottom));
    }

    Vec3 Feet() const { return Motor->WorldPlacerPosition(); }
    Vec3 Eye() const { return View->GetTransform().Position(); }
    // Positive while the chaser is behind the runner.
    float ChaserGap() const { return Feet().z - Chaser->GetTransform().Position().z; }
    bool ChaserVisible() const { return Chaser->GetComponentInChildren<GuardAndDogGraphics>()->IsVisible(); }

    // Play and PlayUntil convert seconds to ticks with this value.
    float Step = 1.0f / 60;
    Ref<CharacterInfo> Runner;
    Ref<CharacterMotor> Motor;
    Ref<CharacterStumble> Tracker;
    Ref<CameraController> View;
    Ref<CameraRigController> Rig;
    Ref<GuardAndDogBehaviour> Chaser;
    std::vector<DeathCause> Stumbles;
    int Deaths = 0;
};

} // namespace VORN::Tarnox
