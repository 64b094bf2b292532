/*
 * Plays the game with boards that warp their rider and checks what the warp does to the model, the
 * materials and the motor, in a run and on a menu character. The run tests note how board and body
 * look, swipe, follow the warp through its states back to None and compare with what they noted.
 * After a run is quit, the character is measured against a lane change time read before a board
 * was ridden. Two tests need no ride: one swaps materials on bare renderers, the other calls the
 * band choice directly. The last two cover the loading of boards.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/signals/EventChannel.h"
#include "game_support/GameTest.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/display/BoardController.h"
#include "meta/crew/display/MenuBoardController.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/display/MenuTeleportEffectController.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/model/ModelAttachPointType.h"
#include "meta/crew/model/ModelAttachPoints.h"
#include "records/economy/WalletModel.h"
#include "records/profile/UserStatsModel.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/CharacterStumble.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/character/graphics/CharacterPropsController.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/character/motor/CharacterMotorAbilities.h"
#include "runner/powers/boards/ColorChangingTeleportEffectController.h"
#include "runner/powers/boards/HoverboardSystem.h"
#include "runner/powers/boards/RunHoverboardEventPropagator.h"
#include "runner/powers/boards/TeleportEffectController.h"
#include "runner/powers/boards/VovOdivETeleportEffectsController.h"

namespace VORN::Tarnox {
namespace {

using enum TeleportEffectState;

constexpr float TeleportLaneChange = 0.12f; ///< The teleporting board's, against the runner's own.

/// What each renderer draws with now.
std::vector<MaterialList> MaterialsOf(const RendererList& renderers) {
    // A snapshot by value: each renderer's whole list is copied, so a later swap of its slots does
    // not reach the result, and comparing two snapshots shows whether the same materials came back
    // in the same slots.
    std::vector<MaterialList> all;
    for (const Ref<Renderer>& renderer : renderers)
        all.push_back(renderer->Materials);
    return all;
}

// Shared ground for the board tests: a returning player at the main menu with hoverboards to
// spend. The static helpers look the character, model and warp up afresh on each call, so they
// follow what the game holds at that moment.
class Teleport : public GameTest {
protected:
    Teleport() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view\nseed 2");
        Profile().Wallet->SetCurrency(CurrencyType::Hoverboards, 100);
        Profile().Stats->Highscore = 1'000'000; // Keeps the high-score screen out of the way.
        // Must be read before a board is ridden, since riding the teleporting board changes this
        // very value; ExpectNothingLeft would otherwise compare against the board's own time.
        _plainLaneChange = Abilities().LaneChangeDuration();
    }

    /// Rides the teleporting board in a new run.
    void StartRiding() {
        // The board is chosen in the menu, before the run starts, and the double tap comes only
        // once the run is being played. The last 30 frames let the ride begin before a test asks
        // for the warp.
        Play("board teleporter\nframes 10\ntap PlayButton\nwait-state Playing\nframes 30\ndouble-tap\nframes 30");
    }

    // Works from a run in play and leaves the game in the main menu, so a test can start another
    // run afterwards. Each view is awaited and given 20 frames before its button is tapped.
    void QuitRun() {
        Play("tap PauseButton\nwait-view ui_pause_view\nframes 20\ntap QuitButton\n"
             "wait-view ui_dialog_window_popup_view\nframes 20\ntap Negative\nwait-state MainMenu");
    }

    /// Frames until the warp is in another state than `state`.
    int FramesIn(TeleportEffectState state) {
        // Returns 0 if the warp is in another state already. The bound of 120 frames ends the loop
        // when a state never passes, so the caller's check fails instead of the test hanging. The
        // warp is dereferenced on each turn, so the board has to stay in use throughout.
        int frames = 0;
        for (; Warp()->State() == state && frames < 120; ++frames)
            Game->Frames(1);
        return frames;
    }

    template <class T>
    static T& System() {
        return *SystemProvider::Instance()->GetSystem<T>();
    }

    static CharacterInfo& Character() { return *System<MainCharacterSystem>().MainCharacter(); }
    static const CharacterMotorAbilities& Abilities() { return Character().Motor()->Abilities(); }
    static Transform& Model() { return Character().Graphics()->ModelGraphics()->GetTransform(); }
    // During a warp the model can be taken off the character to stay behind in the old lane; it is
    // home when its parent is the graphics' own transform again.
    static bool ModelIsHome() { return Model().Parent() == &Character().Graphics()->GetTransform(); }
    // Null while no board is ridden, and that is how ExpectNothingLeft tells that the board is
    // gone. Tests that read the state directly need a ride first.
    static Ref<TeleportEffectController> Warp() {
        const auto board = RunHoverboardEventPropagator::Of(Character());
        return board ? board->TeleportVFX() : nullptr;
    }
    // Takes one material for each renderer, which is enough for a board with a single slot per
    // renderer; the test of several materials uses MaterialsOf to see the other slots too.
    static MaterialList BoardMaterials() {
        MaterialList materials;
        for (const Ref<Renderer>& renderer : Character().Graphics()->PropsController()->GetCurrentHoverboardRenderers())
            materials.push_back(renderer->SharedMaterial());
        return materials;
    }
    static Shared<Material> BodyMaterial() {
        return Character().Graphics()->ModelGraphics()->GetComponentInChildren<SkinnedMeshRenderer>()->SharedMaterial();
    }
    static void Raise(std::string_view channel) { Assets::Load<EventChannel>(channel)->Raise(); }

    /// As if no teleporting board had been ridden.
    void ExpectNothingLeft() const {
        // Meant for after QuitRun: the last check wants no warp at all, which cannot hold while
        // the board is still ridden.
        EXPECT_FLOAT_EQ(Abilities().LaneChangeDuration(), _plainLaneChange);
        EXPECT_FALSE(Abilities().NoCornerCollision());
        EXPECT_FALSE(Character().Graphics()->StopLaneChangingAnimation);
        EXPECT_TRUE(ModelIsHome());
        EXPECT_EQ(Model().LocalScale(), Vec3(1));
        EXPECT_FALSE(Warp());
    }

    Ref<MenuCharacter> ShowRider(const std::string& board);

    float _plainLaneChange = 0;
};

TEST_F(Teleport, ALaneChangeHidesTheRunnerInTheOldLaneAndShowsItWholeInTheNew) {
    StartRiding();
    ASSERT_TRUE(Warp());
    EXPECT_TRUE(Character().Graphics()->StopLaneChangingAnimation);
    EXPECT_FLOAT_EQ(Abilities().LaneChangeDuration(), TeleportLaneChange);
    const MaterialList board = BoardMaterials();
    const Shared<Material> body = BodyMaterial();
    // Noted before the swipe, because the model's later positions are measured from it: first it
    // must stay here, then turn up 20 units to the left.
    const float oldLane = Model().Position().x;

    Play("swipe left\nframes 1");
    ASSERT_EQ(Warp()->State(), Disappearing);
    // The warp puts other material objects in place rather than changing the runner's own, so
    // comparing the pointers is enough here and for the return at the end.
    EXPECT_NE(BodyMaterial(), body);
    EXPECT_NE(BoardMaterials(), board);
    Game->Frames(3);
    EXPECT_FALSE(ModelIsHome());
    EXPECT_NEAR(Model().Position().x, oldLane, 0.01f);
    // Only the sideways place is frozen. Along the track the detached model has to keep up with
    // the motor, or the runner would be seen falling behind.
    EXPECT_NEAR(Model().Position().z, Character().Motor()->WorldPlacerPosition().z, 0.01f);
    EXPECT_LT(Model().LocalScale().x, 0.8f);

    // The warp plays just before the runner arrives, and the runner shows up a lane change's time after that.
    const float laneChange = Character().Motor()->LaneChangeDuration() * 60;
    // The 4 are the frames already played since the swipe, one in the script and three after it.
    // At a lane change of 0.12 s, laneChange is 7.2 frames and the expected value 6.6, so 6, 7 or
    // 8 frames pass.
    const int disappearing = 4 + FramesIn(Disappearing);
    EXPECT_NEAR(disappearing, laneChange - 0.6f, 1.5);
    const int invisible = FramesIn(Invisible);
    ASSERT_EQ(Warp()->State(), Appearing);
    EXPECT_GE(disappearing + invisible, laneChange - 1); // The motor says when the lane change is over.
    EXPECT_TRUE(ModelIsHome());
    // The model is back under the character and already in the new lane when Appearing begins, but
    // at scale 0. It grows from there, so the runner is never seen jumping across.
    EXPECT_EQ(Model().LocalScale(), Vec3(0));
    EXPECT_NEAR(Model().Position().x, oldLane - 20, 0.5f);

    EXPECT_NEAR(FramesIn(Appearing), laneChange, 1.5);
    EXPECT_EQ(Warp()->State(), None);
    EXPECT_EQ(Model().LocalScale(), Vec3(1));
    EXPECT_EQ(BodyMaterial(), body);
    EXPECT_EQ(BoardMaterials(), board);
}

TEST_F(Teleport, TheAnimatedWarpHidesTheRunnerUntilItHasPlayedAndChangesColourEachTime) {
    Play("board prism\nframes 10\ntap PlayButton\nwait-state Playing\nframes 30\ndouble-tap\nframes 30");
    ASSERT_TRUE(Warp());
    // Held by reference through the whole test and read once more after the run has been quit, so
    // it relies on the character's model outliving the run.
    const auto& body = *Character().Graphics()->ModelGraphics()->GetComponentInChildren<SkinnedMeshRenderer>();
    const auto burst = Warp()->GetComponentInChildren<Renderer>();
    float band = burst->SharedMaterial()->MainTextureOffset().x;

    // One lane to the left, back again, then one to the right, so that each swipe is a real lane
    // change and starts a warp of its own.
    for (const char* swipe : {"swipe left", "swipe right", "swipe right"}) {
        SCOPED_TRACE(swipe);
        Play(std::string(swipe) + "\nframes 1");
        ASSERT_EQ(Warp()->State(), Disappearing);
        EXPECT_FALSE(body.Enabled());
        const float next = burst->SharedMaterial()->MainTextureOffset().x;
        // Compared with the band of the warp just before, not with the first one: a colour may
        // come back later, but not twice in a row.
        EXPECT_FALSE(Approximately(next, band));
        band = next;

        // Hidden for as long as the burst plays, and a little after.
        const int hidden = FramesIn(Disappearing) + FramesIn(Invisible);
        EXPECT_GT(hidden, Character().Motor()->LaneChangeDuration() * 60);
        EXPECT_LT(hidden, 30);
        EXPECT_EQ(Warp()->State(), None);
        EXPECT_TRUE(body.Enabled());
        // Lets the finished change settle before the next swipe.
        Game->Frames(20);
    }
    QuitRun();
    ExpectNothingLeft();
    EXPECT_TRUE(body.Enabled());
}

TEST_F(Teleport, ABoardOfSeveralMaterialsWarpsEachOfThemAndTheRunnerKeepsUpWithItsLanes) {
    Play("board firefly\nframes 10\ntap PlayButton\nwait-state Playing\nframes 30\ndouble-tap\nframes 30");
    ASSERT_TRUE(Warp());
    EXPECT_TRUE(dynamic_cast<const VovOdivETeleportEffectsController*>(&*Warp()));
    const RendererList renderers = Character().Graphics()->PropsController()->GetCurrentHoverboardRenderers();
    const std::vector<MaterialList> before = MaterialsOf(renderers);
    // Makes sure that the board really has a renderer with two slots; without one, the slot checks
    // below would pass without testing what the test is for.
    const auto deck = std::ranges::find_if(renderers, [](const Ref<Renderer>& r) { return r->Materials.size() == 2; });
    ASSERT_NE(deck, renderers.end()) << "the board's paint and its lamps";
    const auto fx = Assets::Load<Material>("fx_lamps_body");

    Play("swipe left\nframes 1");
    ASSERT_EQ(Warp()->State(), Disappearing);
    for (const Ref<Renderer>& renderer : renderers) {
        const bool trail = renderer->GetComponent<ParticleSystem>() != nullptr;
        // Two conditions in one: on an ordinary renderer each slot must hold the warp's material,
        // while on a particle trail none may.
        for (const Shared<Material>& slot : renderer->Materials)
            EXPECT_EQ(slot.get() == fx.Get(), !trail) << renderer->Owner().Name();
    }
    Game->Frames(3);
    EXPECT_TRUE(ModelIsHome()); // It goes along with the runner rather than staying in the old lane.

    // Each call runs one state out, in the order in which the warp passes them. A state that is
    // already over costs no frames.
    FramesIn(Disappearing);
    FramesIn(Invisible);
    FramesIn(Appearing);
    ASSERT_EQ(Warp()->State(), None);
    EXPECT_EQ(MaterialsOf(renderers), before);
    EXPECT_EQ(Model().LocalScale(), Vec3(1));
    QuitRun();
    ExpectNothingLeft();
}

TEST_F(Teleport, AFlightBreaksOffTheWarpAndGivesItBackOnLanding) {
    StartRiding();
    const MaterialList board = BoardMaterials();
    Play("swipe left\nframes 2");
    ASSERT_EQ(Warp()->State(), Disappearing);

    Raise("JetpackPickedUp");
    Game->Frames(1);
    // One frame after the pickup, the warp must be undone at once rather than play to its end:
    // state, parent, scale, materials and lane change time are back together.
    EXPECT_EQ(Warp()->State(), None);
    EXPECT_TRUE(ModelIsHome());
    EXPECT_EQ(Model().LocalScale(), Vec3(1));
    EXPECT_EQ(BoardMaterials(), board);
    EXPECT_FLOAT_EQ(Abilities().LaneChangeDuration(), _plainLaneChange);
    EXPECT_FALSE(Character().Graphics()->StopLaneChangingAnimation);

    Game->WaitUntil("the landing", [] { return !Character().Motor()->IsFlying(); }, 60);
    // The board's settings are checked a while after the landing, not in its first frame.
    Play("frames 60");
    EXPECT_FLOAT_EQ(Abilities().LaneChangeDuration(), TeleportLaneChange);
    Play("swipe right\nframes 1");
    EXPECT_EQ(Warp()->State(), Disappearing);
}

TEST_F(Teleport, NoPairWithAnotherPowerLeavesAnythingBehind) {
    const std::array channels{"MagnetPickedUp",  "SneakersPickedUp", "Score2XPickedUp",
                              "JetpackPickedUp", "PogostickStarted", "MysteryPowerupPickedUp"};
    // Each channel is used twice in a row, first with a plain end of the run and then with a
    // crash. For example, i = 3 gives channels[1], the sneakers, and a crash.
    for (size_t i = 0; i < channels.size() * 2; ++i) {
        const bool crash = i % 2 == 1;
        SCOPED_TRACE(fmt::format("{}, then {}", channels[i / 2], crash ? "a crash" : "the end of the run"));
        StartRiding();
        Raise(channels[i / 2]);
        // Only two frames after the swipe, so that a warp the power has left running is caught
        // halfway by the end of the run.
        Play("frames 20\nswipe left\nframes 2");
        if (crash) {
            Character().Stumble()->Kill({});
            Play("frames 30");
        }
        QuitRun();
        ExpectNothingLeft();
        Game->Frames(120);
    }
}

TEST_F(Teleport, MaterialsSwappedForTheWarpComeBackAsTheyWere) {
    const auto a = New<Material>(), b = New<Material>(), c = New<Material>(), fx = New<Material>();
    const auto quad = [&](MaterialList materials) {
        // The effect is used merely as a handy object with a renderer; its own materials are
        // replaced at once.
        const auto renderer =
            Instantiate(Assets::Load<SceneObject>("effect_prism_menu_warp"))->GetComponent<Renderer>();
        renderer->Materials = std::move(materials);
        return renderer;
    };
    const RendererList renderers{quad({a}), quad({fx}), quad({b, c})};
    const std::vector<MaterialList> before = MaterialsOf(renderers);

    // One material each: the one that was the warp's already is not given back, and the restore stops there.
    MaterialList cache = TeleportEffectHelper::AssignMaterialToAll(renderers, fx);
    // One entry for each renderer: a from the first, null for the second, which showed fx already,
    // and b from the third. The third's c is not kept, as its two slots shrink to one.
    EXPECT_EQ(cache, (MaterialList{a, nullptr, b}));
    EXPECT_EQ(MaterialsOf(renderers), (std::vector<MaterialList>{{fx}, {fx}, {fx}}));
    TeleportEffectHelper::AssignMaterials(&renderers, &cache);
    // The first renderer gets a back, the null at the second ends the restore, and so the third
    // keeps fx although b is in the cache.
    EXPECT_EQ(MaterialsOf(renderers), (std::vector<MaterialList>{{a}, {fx}, {fx}}));
    const MaterialList shorter{a};
    TeleportEffectHelper::AssignMaterials(&renderers, &shorter);
    TeleportEffectHelper::AssignMaterials(nullptr, &cache);
    // Neither a cache shorter than the renderers nor a missing list of renderers changes what is
    // shown.
    EXPECT_EQ(MaterialsOf(renderers), (std::vector<MaterialList>{{a}, {fx}, {fx}}));

    // Every slot.
    renderers[2]->Materials = {b, c};
    cache = TeleportEffectHelper::AssignMaterialToAllMultiMaterials(renderers, fx);
    // A flat list with one entry for each slot, in renderer order. Here fx is kept as itself
    // instead of as null, so the restore runs through to the end. It deals the list out by slot
    // counts, here 1, 1 and 2.
    EXPECT_EQ(cache, (MaterialList{a, fx, b, c}));
    EXPECT_EQ(MaterialsOf(renderers), (std::vector<MaterialList>{{fx}, {fx}, {fx, fx}}));
    TeleportEffectHelper::AssignMultiMaterials(&renderers, &cache);
    EXPECT_EQ(MaterialsOf(renderers), before);

    // Slot by slot, the last material filling the rest.
    EXPECT_EQ(TeleportEffectHelper::ReassignMaterial(*renderers[2], MaterialList{b}), (MaterialList{nullptr, c}));
    EXPECT_EQ(renderers[2]->Materials, (MaterialList{b, b}));
}

TEST(TeleportColours, TheNextBandIsNeverTheOneShown) {
    struct Case {
        int colorCount;
        float current;
        int draw;
        float next;
    };
    // An offset is the band divided by the number of bands, so 0.5 of four is band 2. A draw of 1
    // then gives band 1, at 0.25, as it stands. The other three cases draw the band that is
    // showing and must land elsewhere: 2 goes to 0, 3 goes to 1, and of two bands 0 goes to 1.
    for (const auto& [colorCount, current, draw, next] :
         {Case{4, 0.5f, 2, 0}, Case{4, 0.5f, 1, 0.25f}, Case{4, 0.75f, 3, 0.25f}, Case{2, 0, 0, 0.5f}}) {
        EXPECT_NEAR(ColorChangingTeleportEffectController::NextBandOffset(colorCount, current, draw), next, 1e-5f)
            << colorCount << " bands at " << current << ", drawn " << draw;
    }
}

/// A menu character that previews a board, as a boards screen would.
Ref<MenuCharacter> Teleport::ShowRider(const std::string& board) {
    const auto rider = Instantiate(Assets::Load<SceneObject>("menu_character"))->GetComponent<MenuCharacter>();
    bool shown = false;
    // The board is loaded from inside the character's callback, so it finds a character to go
    // under, and the preview starts only once both are there.
    rider->LoadAndShowCharacter("brisk", "", OutfitVisualMode::Idle, true, [&] {
        rider->LoadHoverboard(board, {}, [&] {
            rider->ShowHoverboardWithUpgrades({});
            rider->PrepareForHoverboardPreview();
            rider->PlayHoverboardPreviewAnimation();
            shown = true;
        });
    });
    // The callbacks hold references to the local flag and to the board's name, so the function
    // must not return before they have run.
    Game->WaitUntil("the rider", [&] { return shown; });
    // The caller owns the rider and destroys its object at the end of the test.
    return rider;
}

TEST_F(Teleport, AMenuBoardWarpsItsRiderWhenTheRiderSaysSo) {
    const auto rider = ShowRider("teleporter");
    const auto warp = rider->BoardController()->GetComponentInChildren<MenuTeleportEffectController>();
    ASSERT_TRUE(warp);
    const Renderer& body = *rider->CharacterGraphics()->GetComponentInChildren<SkinnedMeshRenderer>();
    const Shared<Material> own = body.SharedMaterial();

    // The rider's animation starts each teleport.
    Game->WaitUntil("a teleport", [&] { return warp->State() != None; }, 10);
    EXPECT_NE(body.SharedMaterial(), own);
    Game->WaitUntil("the rider gone", [&] { return warp->State() == Invisible; }, 1);
    EXPECT_FALSE(body.Enabled());
    EXPECT_EQ(rider->GetTransform().LocalScale(), Vec3(0));
    Game->WaitUntil("the warp back", [&] { return warp->State() == Appearing; }, 2);
    // Unlike the runner's model, which grows from 0, the menu rider is at full scale as soon as
    // Appearing begins.
    EXPECT_EQ(rider->GetTransform().LocalScale(), Vec3(1));
    Game->WaitUntil("the end", [&] { return warp->State() == None; }, 1);
    EXPECT_TRUE(body.Enabled());
    EXPECT_EQ(body.SharedMaterial(), own);

    // An end without a start still shows the warp of the rider's return, which then goes as after a start.
    warp->TeleportEnd();
    EXPECT_EQ(warp->State(), Appearing);
    Game->Frames(13);
    EXPECT_EQ(warp->State(), None);
    EXPECT_TRUE(body.Enabled());
    EXPECT_EQ(body.SharedMaterial(), own);

    // A clean-up mid-way puts everything back.
    warp->TeleportStart();
    // A second start while the first is under way must not take the warp's material for the
    // rider's own; the clean-up below would then give back the wrong one.
    warp->TeleportStart();
    Game->Frames(12);
    ASSERT_EQ(warp->State(), Invisible);
    warp->Cleanup();
    EXPECT_EQ(warp->State(), None);
    EXPECT_TRUE(body.Enabled());
    EXPECT_EQ(body.SharedMaterial(), own);
    EXPECT_EQ(rider->GetTransform().LocalScale(), Vec3(1));
    Destroy(&rider->Owner());
}

TEST_F(Teleport, AMenuBoardWithWarpsOfItsOwnShowsOneWhereTheRiderGoesAndOneWhereItComesBack) {
    const auto rider = ShowRider("prism");
    const auto warp = rider->BoardController()->GetComponentInChildren<MenuTeleportEffectController>();
    ASSERT_TRUE(warp);
    const auto warps = warp->GetComponentsInChildren<Renderer>(true);
    // The order matters to the checks below: the first warp marks where the rider goes, the second
    // where it comes back.
    ASSERT_EQ(warps.size(), 2u);
    const Renderer& body = *rider->CharacterGraphics()->GetComponentInChildren<SkinnedMeshRenderer>();
    const Transform& centre = *rider->CharacterGraphics()->AttachPoints()->GetAttachPoint(
        Assets::Load<ModelAttachPointType>("attach_center").Get());
    const auto band = [&] { return warps[0]->SharedMaterial()->MainTextureOffset().x; };
    Game->Frames(2);
    // Brings the warp to rest and the colour to offset 0, whatever the preview has played so far,
    // so the steps to 0.25 and 0.5 below are exact.
    warp->Cleanup();
    const Quat endRotation = warps[1]->GetTransform().LocalRotation(); // Given as a rotation in the world.

    warp->TeleportStart();
    EXPECT_EQ(warp->State(), Disappearing);
    EXPECT_FALSE(body.Enabled());
    EXPECT_TRUE(warps[0]->Owner().ActiveSelf());
    EXPECT_FALSE(warps[1]->Owner().ActiveSelf());
    EXPECT_NEAR(band(), 0.25f, 1e-5f);
    warp->TeleportStart(); // Under way: only the colour moves on.
    EXPECT_NEAR(band(), 0.5f, 1e-5f);

    Game->Frames(10);
    warp->TeleportEnd();
    EXPECT_TRUE(warps[1]->Owner().ActiveSelf());
    EXPECT_LT(glm::distance(warps[1]->GetTransform().Position(), centre.Position()), 0.01f);
    // A quaternion and its negative are the same rotation, hence the absolute value; close to 1
    // means that the two agree.
    EXPECT_GT(std::abs(glm::dot(warps[1]->GetTransform().Rotation(), endRotation)), 0.9999f);
    Game->Frames(11);
    // The return warp covers the rider for a while: still hidden 11 frames after the end was asked
    // for, visible by the 13th.
    EXPECT_FALSE(body.Enabled());
    Game->Frames(2);
    EXPECT_EQ(warp->State(), None);
    EXPECT_TRUE(body.Enabled());

    warp->Cleanup();
    EXPECT_EQ(band(), 0);
    Destroy(&rider->Owner());
}

TEST_F(Teleport, ABoardChangedWhileTheRunBoardLoadsStillEndsTheWait) {
    HoverboardSystem& boards = System<HoverboardSystem>();
    int reported = 0;
    // The selection is changed right after this call, before the load is waited for; the callback
    // must still come, or a caller would wait for ever.
    boards.LoadSelectedRunBoard([&] { ++reported; });
    Play("board teleporter");
    Game->WaitUntil("the board", [&] { return reported > 0; });
    // Extra frames, so that a second report, one for each of the two boards, would be counted as
    // well.
    Game->Frames(10);
    EXPECT_EQ(reported, 1);
    EXPECT_TRUE(boards.SelectedHoverboard->HasPower(HoverboardPowerType::ZapSideways));
}

TEST_F(Teleport, ARandomBoardAskedForBeforeAnyHasLoadedIsSkipped) {
    Play("board teleporter\nframes 10\ntap PlayButton\nwait-state Playing\nframes 30");
    HoverboardSystem& boards = System<HoverboardSystem>();
    boards.SetupRandomBoards();
    // Asked for in the same frame as the setup, when no random board can be shown yet; the request
    // must pass without effect.
    boards.RequestRandomOwnedHoverboard();
    Game->Frames(2);
    EXPECT_FALSE(Character().Graphics()->IsRandomBoardActive());

    // Time for the random boards to load, after which the same request works within two frames.
    Game->Frames(30);
    boards.RequestRandomOwnedHoverboard();
    Game->Frames(2);
    EXPECT_TRUE(Character().Graphics()->IsRandomBoardActive());
}

} // namespace
} // namespace VORN::Tarnox
