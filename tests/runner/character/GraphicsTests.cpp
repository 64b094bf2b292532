/*
 * Checks what the player sees of a character: clips, props, effects, shadow, outfits and boards,
 * in a run and in the menu. The runner tests cause an event by a swipe, a placed obstacle or a
 * raised channel, let time pass, and then ask the fixture which clip dominates and which templates
 * are active. The menu tests spawn their own objects and wait for asynchronous loads. The last
 * group needs no runner: it authors small animator controllers in YAML and checks the behaviours
 * attached to their states.
 */
#include "GraphicsTest.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/ParticleSystem.h"
#include "meta/crew/animation/CharacterAnimationEventTrigger.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/display/MenuHoverboardContainer.h"
#include "meta/crew/model/CharacterAnimationProp.h"
#include "meta/crew/model/CharacterAnimationPropSet.h"
#include "runner/character/effects/RollDirtEffectController.h"
#include "runner/session/ActivePowerups.h"
#include "runner/world/themes/ThemeConfig.h"

namespace VORN::Tarnox {
namespace {

using RunnerGraphics = GraphicsTest;

TEST_F(RunnerGraphics, EachMoveHasItsClipAndEndsInTheRun) {
    // The can belongs to the figure outside a run; the reset test below expects it back.
    EXPECT_FALSE(Shows("prop_spray_can"));
    for (const auto& [gesture, clip] :
         {std::pair(Left, "lane_left"), {Right, "lane_right"}, {Up, "jump"}, {Down, "roll"}}) {
        Swipe(gesture);
        // Sampled twice: 0.15 s in, the move's clip must already dominate, and 1.2 s later the run
        // must be back with no rotation left on the model.
        Play(0.15f);
        EXPECT_TRUE(Clip().starts_with(clip)) << Clip();
        Play(1.2f);
        EXPECT_EQ(Clip(), "run");
        EXPECT_EQ(Figure->GetTransform().Rotation(), Quat());
    }
}

TEST_F(RunnerGraphics, ADiveEndsInADustyRollThatALaneChangeBreaksOff) {
    Swipe(Up);
    Play(0.35f);
    // Swiped in mid-air, so the roll can begin only at the landing that the next line waits for.
    Swipe(Down);
    PlayUntil([&] { return Motor->Grounded(); });
    Play(0.1f);
    EXPECT_EQ(Clip(), "roll");
    EXPECT_TRUE(Graphics->IsRolling());
    EXPECT_TRUE(Shows("effect_roll_dirt"));
    // The lane change has to end the roll state and its dust as well as the clip, since all three
    // are checked separately.
    Swipe(Left);
    Play(0.15f);
    EXPECT_EQ(Clip(), "lane_left");
    EXPECT_FALSE(Graphics->IsRolling());
    EXPECT_FALSE(Shows("effect_roll_dirt"));
}

TEST_F(RunnerGraphics, TheRollDustTakesEachCitysColourAndKeepsItsAuthoredBlend) {
    // Inactive children are searched too, because the dust may be switched off while nobody rolls.
    // An empty reference means that no system sits on an object named Dust.
    const auto dustOf = [](const Component& root) {
        for (const Ref<ParticleSystem>& system : root.GetComponentsInChildren<ParticleSystem>(true))
            if (system->Owner().Name() == "Dust")
                return system;
        return Ref<ParticleSystem>();
    };
    for (const char* city : {"NewYork_Config", "Bali_Config"}) {
        const auto theme = Assets::Load<ThemeConfig>(city);
        Graphics->EffectsController()->SetTheme(theme);
        const Ref<ParticleSystem> dust = dustOf(*Runner);
        ASSERT_TRUE(dust) << city;
        EXPECT_EQ(dust->StartColor, theme->RollDirtDustColorMin) << city;
        // A theme offers two colours, but the second must not be written into a system that was
        // authored with only one.
        EXPECT_FALSE(dust->StartColor2) << city << ": the dust is authored in one colour";
    }

    // The counterpart: this dust is authored with a second colour, so the theme has to replace
    // both, the minimum in StartColor and the maximum in StartColor2.
    const auto blended =
        Spawn("{RollDirtEffectController: {rockEffect: $Rocks, dustEffect: $Dust}, children: "
              "{Rocks: {ParticleSystem: {materials: fx_dot}}, Dust: {ParticleSystem: {startColor2: \"#000000\"}}}}");
    const auto theme = Assets::Load<ThemeConfig>("Bali_Config");
    blended->GetComponent<RollDirtEffectController>()->ApplyTheme(*theme);
    const Ref<ParticleSystem> dust = dustOf(*blended->GetComponent<RollDirtEffectController>());
    EXPECT_EQ(dust->StartColor, theme->RollDirtDustColorMin);
    EXPECT_EQ(dust->StartColor2, theme->RollDirtDustColorMax);
}

TEST_F(RunnerGraphics, TheModelLeansIntoALaneChangeOnlyWhenHeadingForward) {
    for (const float speed : {100.0f, -40.0f}) {
        Motor->Velocity.z = speed;
        // Raised by hand, without a swipe, so that the lean can be tested at a backward speed too.
        // At 100 the model must be turned after 0.05 s, at -40 it must not, and after a further
        // second it stands straight in both cases.
        Motor->Events().OnLaneChangeStarted.Raise(1);
        Play(0.05f);
        EXPECT_EQ(Figure->GetTransform().Rotation() != Quat(), speed > 0) << speed;
        Play(1);
        EXPECT_EQ(Figure->GetTransform().Rotation(), Quat()) << speed;
    }
}

TEST_F(RunnerGraphics, RollingWorksAgainAfterAResetInMidRoll) {
    Swipe(Up);
    Play(0.35f);
    Swipe(Down);
    // One tick lets the motor take the swipe before the reset cuts in.
    Tick();
    Graphics->OnReset();
    // The reset itself must clear the flag, as no time passes between the two calls.
    EXPECT_FALSE(Graphics->IsRolling());
    EXPECT_TRUE(Shows("prop_spray_can"));
}

TEST_F(RunnerGraphics, FeetFallTwiceInEachCycle) {
    std::string steps;
    Figure->OnAnimationEventTriggered.Add(
        this, [&](Ref<CharacterAnimationEventType> type) { steps += type->Name().ends_with("left") ? 'L' : 'R'; });
    // Four cycles of 0.55 s make 2.2 s and must yield eight steps.
    Play(4 * 0.55f);
    // Either foot may come first, since listening starts at an arbitrary point of the cycle. A
    // lost or doubled event would break the alternation or the length.
    EXPECT_TRUE(steps == "LRLRLRLR" || steps == "RLRLRLRL") << steps;
}

TEST_F(RunnerGraphics, StarsLastAsLongAsTheStumble) {
    Swipe(Left);
    Play(5.5f);
    // The first swipe has already brought the runner to the left lane, so this one runs into the
    // boundary and makes him stumble.
    Swipe(Left);
    PlayUntil([&] { return !Stumbles.empty(); });
    Play(0.2f);
    EXPECT_EQ(Clip(), "stumble_left");
    EXPECT_TRUE(Shows("effect_dizzy_stars"));
    Play(5);
    EXPECT_FALSE(Shows("effect_dizzy_stars"));
}

TEST_F(RunnerGraphics, ACrashEndsInTheGuardsHandAndAReviveFreesTheRunner) {
    Channel("SuperSneakersEnabled")->Raise();
    PlaceEntity(Feet().z + 50, 0, 20);
    PlayUntil([&] { return Deaths > 0; });
    Play(0.2f);
    // Two clips follow each other without further input: the fall shows at 0.2 s, and a second
    // later he is held.
    EXPECT_EQ(Clip(), "die");
    Play(1);
    EXPECT_EQ(Clip(), "caught");

    // The revive has to replace the held pose and also bring the tracker back to life.
    Channel("PlayerRevived")->Raise();
    Play(0.2f);
    EXPECT_EQ(Clip(), "revive");
    EXPECT_TRUE(Tracker->IsAlive());
}

TEST_F(RunnerGraphics, ATrainThrowsTheModelBeforeTheCameraUntilTheReset) {
    Play(1);
    PlaceEntity(Feet().z + 50, 0, 28, "entity_moving_train");
    PlayUntil([&] { return Deaths > 0; });
    Play(0.6f);
    EXPECT_EQ(Clip(), "die_train");
    // The model is measured against the camera, not the track: it must hang about 32 units in
    // front of the eye.
    EXPECT_NEAR(Figure->GetTransform().Position().z - Eye().z, 32, 2.5f);
    Graphics->OnReset();
    // The throw moves the model away from its parent, so the reset has to bring the local offset
    // back to exactly zero.
    EXPECT_EQ(Figure->GetTransform().LocalPosition(), Vec3(0));
}

TEST_F(RunnerGraphics, TheBoardWaitsOutAFlight) {
    EXPECT_FALSE(Shows("board_default_run"));
    Channel("HoverboardEnabled")->Raise();
    Play(1);
    EXPECT_EQ(Clip(), "board_ride");

    // The board stays enabled during the flight. It is only hidden, and must come back afterwards
    // without a second HoverboardEnabled.
    Motor->Fly(90, 2, 150, 1);
    Play(1);
    EXPECT_EQ(Clip(), "jetpack_fly");
    EXPECT_TRUE(Shows("prop_jetpack") && Shows("effect_jetpack_clouds") && !Shows("board_default_run"));
    // By now five seconds have passed since take-off, well beyond the end of the flight.
    Play(4);
    EXPECT_EQ(Clip(), "board_ride");
    EXPECT_TRUE(!Shows("prop_jetpack") && !Shows("effect_jetpack_clouds") && Shows("board_default_run"));
}

TEST_F(RunnerGraphics, ARandomBoardHandsBackToTheMainOneOnlyIfItInterruptedIt) {
    const std::vector<std::string> upgrades{"default", "glider"};
    HoverboardLoader loader("manta", BoardPurpose::Run, upgrades);
    loader.Load();
    // The board controller stays null until the asynchronous load is done, and the loader is
    // handed on only after that.
    ASSERT_TRUE(RunUntil([&] { return loader.BoardController() != nullptr; }));

    // With riding true the main board is out when the random one takes its place, and returns
    // after it. With false there is nothing to return to, so no board may remain.
    for (const bool riding : {true, false}) {
        if (riding)
            Channel("HoverboardEnabled")->Raise();
        Graphics->ShowRandomHoverboard(New<Hoverboard>(), loader);
        Play(0.1f);
        EXPECT_TRUE(Shows("board_manta_run") && Shows("upgrade_manta_glider") && !Shows("board_default_run"));
        Channel("HoverboardDisabled")->Raise();
        Play(0.1f);
        EXPECT_FALSE(Shows("board_manta_run"));
        EXPECT_EQ(Shows("board_default_run"), riding);
        // The first HoverboardDisabled removed the random board; this one takes away the main
        // board that came back. Otherwise the second round would begin with the runner already
        // riding.
        Channel("HoverboardDisabled")->Raise();
    }
}

TEST_F(RunnerGraphics, BoostersReuseTheirRingsAndThePuffClearsItselfAway) {
    const auto powerups = Assets::Load<ActivePowerups>("active_powerups");
    powerups->ScoreBoosterTier->SetValue(3);
    powerups->HeadstartTier->SetValue(3);
    int maxed = 0;
    Channel("ScoreBoosterMaxed")->AddListener(this, [&] { ++maxed; });
    // Counted before the channels are raised, so that the difference of 3 below covers what all
    // three activations add together.
    const size_t animators = Runner->GetComponentsInChildren<Animator>().size();
    for (const char* channel : {"ScoreBoosterActivated", "ScoreBoosterActivated", "HeadstartIncreased"})
        Channel(channel)->Raise();
    // The tier is already 3, so both score booster activations report the maximum, while the
    // headstart does not add to this count.
    EXPECT_EQ(maxed, 2);
    EXPECT_EQ(Runner->GetComponentsInChildren<Animator>().size(), animators + 3);
    EXPECT_TRUE(Shows("effect_jetpack_puff"));
    Play(1);
    EXPECT_FALSE(Shows("effect_jetpack_puff"));
}

TEST_F(RunnerGraphics, TheShadowStaysOnTheGroundAndGrowsInAJump) {
    const Ref<Transform> shadow = Graphics->EffectsController()->CurrentShadow();
    EXPECT_EQ(shadow->LocalScale().x, 1);
    Swipe(Up);
    // A jump lasts about 0.8 s, so this is close to its highest point, where the shadow is
    // furthest from the feet.
    Play(0.4f);
    RunFrames();
    // The height is that of the ground, not of the runner, who is some 20 units up at this moment.
    EXPECT_NEAR(shadow->Position().y, 0.6f, 0.01f);
    EXPECT_GT(shadow->LocalScale().x, 1.3f);
}

TEST_F(RunnerGraphics, AMissingOutfitFailsOrBecomesTheSilhouette) {
    // Fetched once and used across all the loads below, which works because an outfit change puts
    // a new mesh into the same renderer.
    const auto body = Figure->GetTransform().Find("Body")->Owner().GetComponent<SkinnedMeshRenderer>();
    const auto wears = [&](const std::string& outfit) {
        return body->SharedMesh.get() == Assets::Load<Mesh>(outfit + "_model#Body");
    };
    EXPECT_TRUE(Load("brisk", "astro"));
    EXPECT_FALSE(Load("nobody"));
    // A failed load must leave the previous outfit in place rather than a half-dressed figure.
    EXPECT_TRUE(wears("brisk_astro"));
    // With the fallback on, the same unknown name counts as a successful load and dresses the
    // figure as the silhouette.
    Graphics->EnableFallback = true;
    EXPECT_TRUE(Load("nobody"));
    EXPECT_TRUE(wears("silhouette_default"));
}

TEST_F(RunnerGraphics, ATextureSwapLeavesTheSharedMaterialAlone) {
    const auto body = Figure->GetTransform().Find("Body")->Owner().GetComponent<SkinnedMeshRenderer>();
    const Shared<Material> paint = body->SharedMaterial();
    const Shared<Texture> star = Assets::Load<Material>("fx_star")->MainTexture();
    // The returned set is what RestoreTexture needs to undo the swap, so it has to be kept.
    const TextureSetObject swap = Figure->SetTexture(star, CharacterGraphicsRendererFlag::Main);
    EXPECT_EQ(body->SharedMaterial()->MainTexture(), star);
    // The body now shows the star while the material it had before does not: the swap works on
    // another material, and others that share the old one keep their look.
    EXPECT_NE(paint->MainTexture(), star);
    Figure->RestoreTexture(swap);
    // Compares the materials themselves, not only their textures, so the very same one has to be
    // back.
    EXPECT_EQ(body->SharedMaterial(), paint);
}

TEST_F(RunnerGraphics, PropsFollowTheirAttachPointAndLeaveWithTheOutfit) {
    Author("hats.template.yaml",
           "{CharacterAnimationPropSet: , children: {Hat: {CharacterAnimationProp: {attachPoint: attach_head}, "
           "children: {Feather: {active: false}}}}}");
    const auto spawned = Figure->AddProps(Assets::Load<SceneObject>("hats"));
    ASSERT_TRUE(spawned);
    EXPECT_EQ(spawned->size(), 3u) << "the root, the hat and its hidden feather";
    // The layer must reach inactive objects as well, or the feather would be on the wrong one once
    // it is shown.
    EXPECT_TRUE(std::ranges::all_of(
        *spawned, [&](const Ref<SceneObject>& spawn) { return spawn->Layer() == Figure->RendererLayer(); }));
    // The prop is moved out of its set and under the attach point, and attach_head finds
    // Attach_Head in spite of the capitals.
    EXPECT_EQ(Figure->GetComponentInChildren<CharacterAnimationProp>()->GetTransform().Parent()->Name(), "Attach_Head");
    EXPECT_TRUE(Load("nimble"));
    // Props hang on the figure's own transforms, so the change of outfit has to remove them
    // explicitly.
    EXPECT_FALSE(Shows("Hat"));
}

TEST_F(RunnerGraphics, TheEyesBlinkOnTheHomeScreen) {
    Graphics->OnReset();
    const auto head = Figure->GetTransform().Find("Head")->Owner().GetComponent<SkinnedMeshRenderer>();
    // Full weight means closed eyes. The pause before a blink may be long, hence the limit of 12,
    // while reopening must happen within 1.
    EXPECT_TRUE(RunUntil([&] { return head->GetBlendShapeWeight(0) == 100; }, 12));
    EXPECT_TRUE(RunUntil([&] { return head->GetBlendShapeWeight(0) == 0; }, 1));
}

TEST_F(RunnerGraphics, AMenuCharacterPreviewsABoardWithItsUpgradesIntro) {
    const auto character = Spawn("template: menu_character")->GetComponent<MenuCharacter>();
    int loaded = 0;
    character->LoadAndShowCharacter("mellow", "default", OutfitVisualMode::Menu, false, [&] { ++loaded; });
    const std::vector<std::string> springs{"springs"};
    character->LoadHoverboard("default", springs, [&] { ++loaded; });
    // Character and board load independently and may finish in either order, so the shared counter
    // has to reach 2 before the preview is prepared.
    ASSERT_TRUE(RunUntil([&] { return loaded == 2; }));
    character->PrepareForHoverboardPreview();

    // The upgrade chooses the intro: springs lead to board_jump, and no upgrades to board_on.
    for (const auto& [upgrades, intro] : {std::pair(springs, "board_jump"), {{}, "board_on"}}) {
        character->ShowHoverboardWithUpgrades(upgrades);
        character->PlayHoverboardPreviewAnimation();
        RunSeconds(0.2f);
        EXPECT_TRUE(character->IsPlayingIntroAnimation(intro));
        // Inactive boards are counted too, so changing the upgrades must not leave a hidden second
        // board behind.
        EXPECT_EQ(character->GetComponentsInChildren<BoardController>(true).size(), 1u);
    }
}

TEST_F(RunnerGraphics, AContainerShowsOneBoardAtATime) {
    const auto container = Spawn("MenuHoverboardContainer: {modelRoot: $}")->GetComponent<MenuHoverboardContainer>();
    for (const std::string board : {"manta", "comet"}) {
        container->ShowHoverboard(board, "");
        EXPECT_TRUE(
            RunUntil([&] { return container->GetTransform().Find("board_" + board + "_menu(Clone)") != nullptr; }));
    }
    // The new board may appear before the old one is gone, so a little time passes before the
    // children are counted.
    RunFrames();
    EXPECT_EQ(container->GetTransform().ChildCount(), 1);
}

using AnimatorBehaviours = EngineTest;

// Writes down every event it hears as a name and a space, so that one string shows the order, the
// number and any repetition.
struct EventDiary : Trackable, ICharacterAnimationEventListener {
    void OnEventTriggered(Ref<CharacterAnimationEventType> type) override { Heard += type->Name() + " "; }
    std::string Heard;
};

// The looping clip lasts 1 s, with events at 0.3 and 0.7. The test follows one trigger through a
// reset to the defaults, an override in mid-loop and a fresh entry into the state.
TEST_F(AnimatorBehaviours, AnOutfitsEventsWaitForTheNextEntryAndTheDefaultsGoOnWhereTheyStood) {
    Author("stride.assets.yaml", R"(
stride: {type: AnimationClip, length: 1, wrap: Loop, tracks: [{property: Position.x, keys: [[0, 0]]}]}
early: {type: CharacterAnimationEventType}
late: {type: CharacterAnimationEventType}
swapped: {type: CharacterAnimationEventType})");
    const auto runner = Spawn(R"(
        Animator:
          controller:
            layers:
              - name: Base
                states:
                  - name: Run
                    clip: stride
                    behaviours:
                      type: CharacterAnimationEventTrigger
                      state: Run
                      eventsByClip: [{clip: stride, events: [[0.3, early], [0.7, late]]}]
                  - {name: Pause, clip: stride})");
    const auto animator = runner->GetComponent<Animator>();
    EventDiary diary;
    CharacterAnimationEventTrigger& trigger = *animator->GetBehaviours<CharacterAnimationEventTrigger>().at(0);
    trigger.SetListener(&diary);
    RunSeconds(0.5f);
    EXPECT_EQ(diary.Heard, "early ");

    trigger.ResetToDefaultEvents(); // An outfit change in mid-stride.
    // The clip stands at 0.6 now. Starting over after the reset would have sounded the event at
    // 0.3 again; instead the next one due is that at 0.7.
    RunSeconds(0.1f);
    EXPECT_EQ(diary.Heard, "early ") << "fired again";
    RunSeconds(0.25f);
    EXPECT_EQ(diary.Heard, "early late ");

    const auto stride =
        std::static_pointer_cast<AnimationClip>(Assets::Load<AnimationClip>("stride")->shared_from_this());
    const CharacterAnimationEventInfo swap{{0.9f}, Assets::Load<CharacterAnimationEventType>("swapped")};
    // Called at about 0.85 of the loop, so the playhead crosses 0.9 soon afterwards.
    trigger.OverrideEvents({"Run", {{stride, 1, {swap}}}});
    // Runs on to about 1.75, past 0.9 and then past 0.3 and 0.7 of the next loop. Nothing may be
    // heard: the defaults are already gone and the override is not yet in force.
    RunSeconds(0.9f);
    EXPECT_EQ(diary.Heard, "early late ") << "the outfit's events wait for the state to begin again";

    // Pause plays the same clip but has no trigger, so leaving Run and coming back counts as a new
    // entry without adding any events.
    animator->Play("Pause");
    RunFrames(2);
    animator->Play("Run");
    RunSeconds(1);
    EXPECT_EQ(diary.Heard, "early late swapped ");
}

TEST_F(AnimatorBehaviours, ASelectorPicksWhatItsConstraintsAllow) {
    const auto animator = Spawn(R"(
        Animator:
          controller:
            parameters: {Pick: int}
            layers:
              - name: Base
                states:
                  - name: Trick
                    behaviours: {type: ConstrainedAnimationSelector, selectionParameter: Pick,
                                 animations: [runner_clips#jump, runner_clips#roll, runner_clips#dive]})")
                              ->GetComponent<Animator>();
    ConstrainedAnimationSelector& selector = *animator->GetBehaviours<ConstrainedAnimationSelector>().at(0);
    // Each number is a position in the selector's own list: jump 0, roll 1, dive 2. A weight of 0
    // rules an animation out, so only roll is left in the second case. An unknown name gives -1,
    // while weights that are all 0 and an empty list both give 0.
    const std::pair<std::string, int> cases[] = {{"animations: dive", 2},
                                                 {"constraints: [[jump, 0], [roll, 5]]", 1},
                                                 {"animations: unknown", -1},
                                                 {"constraints: [[roll, 0], [dive, 0]]", 0},
                                                 {"animations: []", 0}};
    int index = 0;
    for (const auto& [constraints, pick] : cases) {
        // Each case gets an id of its own, so that loading cannot return the asset of an earlier
        // case.
        const std::string id = fmt::format("case{}", index++);
        Author(id + ".asset.yaml", "{type: HoverboardAnimationData, states: [{" + constraints + "}]}");
        selector.UpdateAnimationConstraints(&Assets::Load<HoverboardAnimationData>(id)->States.at(0));
        selector.SetParameter(*animator);
        EXPECT_EQ(animator->GetInteger("Pick"), pick) << constraints;
    }
}

// Both waiting times are 0.5, which makes the random wait exact, and the fade of 0 makes Done
// current as soon as the trigger fires.
TEST_F(AnimatorBehaviours, AWaitLeavesItsStateWhoseExitSetsAParameter) {
    const auto animator = Spawn(R"(
        Animator:
          controller:
            parameters: {Go: trigger, Count: int 3, WasThree: bool}
            layers:
              - name: Base
                states:
                  - name: Waiting
                    transitions: {to: Done, when: Go, fade: 0}
                    behaviours:
                      - {type: WaitAndTrigger, minWaitTime: 0.5, maxWaitTime: 0.5, triggerName: Go}
                      - {type: ConditionalParameterModifier, targetParameter: WasThree, condition: [Count, Equals, 3]}
                  - {name: Done})")
                              ->GetComponent<Animator>();
    RunSeconds(0.45f);
    // Count is 3 from the start, so a modifier that acted on entry would have set the flag
    // already.
    EXPECT_FALSE(animator->GetBool("WasThree"));
    RunSeconds(0.15f);
    EXPECT_TRUE(animator->CurrentState().IsName("Done") && animator->GetBool("WasThree"));
}

} // namespace
} // namespace VORN::Tarnox
