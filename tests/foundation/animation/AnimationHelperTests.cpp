/*
 * Runs animation helpers against a small set of assets authored as YAML and checks what reaches
 * the scene. Most tests spawn an object with the marcher controller, advance time by hand and read
 * the animator, a recorded trace or a transform. The adapter test also drives time through its own
 * ticks, and the last test covers debug output and telling loaded objects from created ones.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "foundation/animation/AnimationComponentAdapter.h"
#include "foundation/animation/StoryboardClip.h"
#include "foundation/animation/StoryboardTrack.h"
#include "foundation/common/DebugUtils.h"
#include "foundation/common/SwitchDefaultException.h"
#include "support/EngineTest.h"

namespace VORN {
namespace {

class AnimationHelperTest : public EngineTest {
protected:
    AnimationHelperTest() {
        // The clip lasts one second and fires three events: one with a clip event type, one with
        // an asset of another type and one with no object. March comes first in the layer and is
        // the state the tests find running. Dice is a nested group of states that is entered only
        // by an explicit Play.
        Author("helpers.assets.yaml", R"(
step: {type: AnimationClipEventType}
clap: {type: AnimationClipEventType}
march:
  type: AnimationClip
  length: 1
  tracks: [{property: Position.x, keys: [[0, 5]]}]
  events:
    - {time: 0.1, call: Animator_OnAnimationClipEvent, object: step}
    - {time: 0.2, call: Animator_OnAnimationClipEvent, object: book}
    - {time: 0.3, call: Animator_OnAnimationClipEvent}
marcher:
  type: AnimatorController
  parameters: {Pick: int, Idle: int}
  layers:
    - states:
        - name: March
          clip: march
          behaviours: [{type: SetLoopRandomIntParameterBehaviour, parameterName: Idle, minimum: 7, maximum: 7}]
        - {name: Dice, states: [{name: Throw}], behaviours: [{type: SetRandomIntParameterBehaviour, parameterName: Pick}]}
book: {type: SequenceAsset, tracks: [{type: StoryboardTrack, name: Pages, clips: [{type: StoryboardClip, duration: 2}]}]}
)");
    }
};

TEST_F(AnimationHelperTest, AClipEventReachesTheGeneralListenerThenItsOwnEntries) {
    // Entries 0 and 2 listen for step, entry 1 for clap, which the clip never sends.
    const auto handler = Spawn(R"(
Animator: {controller: marcher}
AnimationEventsHandler: {animationClipEventEntries: [[step], [clap], [step]]}
)")
                             ->GetComponent<AnimationEventsHandler>();
    std::string calls;
    handler->OnAnimationClipEvent.Add([&] { calls += '*'; });
    for (int i = 0; i < 3; ++i) {
        handler->AnimationClipEventEntries[i].OnAnimationClipEvent.Add([&, i] { calls += std::to_string(i); });
    }
    RunSeconds(1);
    // One star means that only the step event got through; the events with book and with no object
    // are dropped. Both entries for the same type then answer in list order.
    EXPECT_EQ(calls, "*02");
}

TEST_F(AnimationHelperTest, TheAdapterScrubsAnAnimatorAndStopsAtTheEnd) {
    const auto animator = Spawn("Animator: {controller: marcher}")->GetComponent<Animator>();
    AnimationComponentAdapter adapter;
    EXPECT_THROW(adapter.Initialize(nullptr), SwitchDefaultException);
    adapter.Initialize(animator);
    adapter.SetAnimationClip(animator->Controller()->AnimationClips().at(0));
    std::vector<float> times;
    adapter.TimeCurrentChanged.Add([&](float time) { times.push_back(time); });

    adapter.SetTimeCurrent(0.5f);
    // Setting the same time again reports nothing, which the count of times below relies on.
    adapter.SetTimeCurrent(0.5f);
    RunFrames(6);
    EXPECT_FLOAT_EQ(animator->CurrentState().NormalizedTime, 0.6f) << "a scrubbed animator stands still";
    adapter.SetIsLooped(false);
    adapter.Play();
    // Each round advances the adapter and the engine by the same 0.05 s. Six adapter ticks take
    // the animator from 0.6 to 0.9; if the engine's frames moved it as well, it would end near
    // 1.2.
    for (int frame = 0; frame < 6; ++frame) {
        adapter.Tick(0.05f);
        RunFrames(1, 0.05f);
    }
    EXPECT_NEAR(animator->CurrentState().NormalizedTime, 0.9f, 1e-4f) << "moved by the adapter's ticks alone";
    // From 0.8 this tick goes to 1.25, past the end of the one-second clip. The overshoot is
    // reported first, then the end at 1, and playing stops.
    adapter.Tick(0.45f);
    // One report for the first scrub, six for the small ticks and two for the last tick.
    EXPECT_EQ(times.size(), 9u);
    EXPECT_EQ(times.front(), 0.5f);
    EXPECT_NEAR(times.at(6), 0.8f, 1e-4f);
    EXPECT_THAT(std::vector(times.end() - 2, times.end()), testing::ElementsAre(testing::FloatNear(1.25f, 1e-4f), 1));
    EXPECT_FALSE(adapter.IsPlaying());

    EXPECT_TRUE(adapter.AreCompatibleModelAndAnimationClip());
    const auto legacy = New<AnimationClip>();
    legacy->Legacy = true;
    adapter.SetAnimationClip(legacy);
    EXPECT_FALSE(adapter.AreCompatibleModelAndAnimationClip());
    // The clip is tested for being legacy whatever the state of the animator, so disabling it must
    // not turn the answer to true.
    animator->SetEnabled(false);
    EXPECT_FALSE(adapter.AreCompatibleModelAndAnimationClip()) << "a legacy clip suits no animator, ready or not";
}

TEST_F(AnimationHelperTest, RandomBehavioursDrawBothEndsAndWaitForTheirCooldown) {
    const auto animator = Spawn("Animator: {controller: marcher}")->GetComponent<Animator>();
    // The cooldown is left at its default, which runs out between 2.9 and 3.1 seconds. Minimum and
    // maximum are both 7, so the draw itself has one outcome.
    RunSeconds(2.9f);
    EXPECT_EQ(animator->GetInteger("Idle"), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(animator->GetInteger("Idle"), 7);

    std::set<int> picks;
    for (int i = 0; i < 100; ++i) {
        // Each Play enters Dice anew and makes its behaviour draw again. With a fair draw between
        // 0 and 1, a hundred rounds practically never miss one of them.
        animator->Play("Dice");
        RunFrames();
        picks.insert(animator->GetInteger("Pick"));
    }
    EXPECT_THAT(picks, testing::ElementsAre(0, 1));
}

TEST_F(AnimationHelperTest, AStoryboardSpreadsItsFramesOverTheClip) {
    // A reference into the loaded asset, so the textures added here are the ones the sequencer
    // shows. They have to be in place before the object is spawned and starts playing.
    auto& frames = Assets::Load<SequenceAsset>("book")->Tracks[0]->Clips[0].As<StoryboardClip>()->Template.Frames;
    std::generate_n(std::back_inserter(frames), 10, [] { return New<Texture>(1, 1); });
    const auto object = Spawn("{rect: fill, RawImage: , Sequencer: {sequence: book, bindings: {Pages: $@RawImage}}}");
    const auto image = object->GetComponent<RawImage>();

    // Ten textures over two seconds last 0.2 s each, so one second leads to index 5. Steps of 1/16
    // add up to exactly 1 in floating point, which keeps the check off the wrong side of the
    // boundary.
    RunFrames(16, 1 / 16.0f);
    EXPECT_EQ(image->GetTexture(), frames[5]);
    RunSeconds(2);
    // After the end the last texture stays on the image.
    EXPECT_EQ(image->GetTexture(), frames[9]);
    EXPECT_FALSE(object->GetComponent<Sequencer>()->IsPlaying());
}

TEST_F(AnimationHelperTest, AFixedTransformOutvotesTheAnimator) {
    // The clip writes 5 to x in the same frame, so a result of 2 shows that the fixed position is
    // applied after the animator.
    const auto object = Spawn("{Animator: {controller: marcher}, FixedTransform: {fixPosition: true, position: 2}}");
    RunFrames();
    EXPECT_EQ(object->GetTransform().Position(), Vec3(2));
}

TEST_F(AnimationHelperTest, DebugHelpersListAHierarchyAndSampleACurve) {
    const auto inner = SceneObject::Create("B", &SceneObject::Create("A")->GetTransform());
    // The listing starts at the root even when asked for a child, with one space of indent per
    // level.
    EXPECT_EQ(DebugUtils::FormattedTransformHierarchyString(inner->GetTransform()), "A\n B\n");

    std::vector<float> ends;
    // Three samples from 1 to 5 fall on 1, 3 and 5 and give two segments, so the middle point
    // appears twice.
    DebugUtils::DrawFunction([](float t) { return Vec3(t); }, 1, 5, 3,
                             [&](Vec3 from, Vec3 to) { ends.insert(ends.end(), {from.x, to.x}); });
    EXPECT_THAT(ends, testing::ElementsAre(1, 3, 3, 5));

    Author("yard.scene.yaml", "children: {Gate: {Animator: {controller: marcher}, children: {Post: }}}");
    const Ref<SceneObject> gate = Scene::Load("Yard").Roots().front();
    const SceneObject& post = gate->GetTransform().GetChild(0).Owner();
    // An object, its child, a component and a transform are all tried, because each must trace
    // back to the loaded scene. The casts give the list one element type.
    for (const Object* loaded : {static_cast<const Object*>(gate.Get()), static_cast<const Object*>(&post),
                                 static_cast<const Object*>(gate->GetComponent<Animator>().Get()),
                                 static_cast<const Object*>(&post.GetTransform())})
        EXPECT_FALSE(EngineExtensions::IsRuntimeInstantiated(*loaded)) << loaded->Name();
    EXPECT_TRUE(EngineExtensions::IsRuntimeInstantiated(*inner));
    // A copy counts as created at run time even though its source came from the scene.
    EXPECT_TRUE(EngineExtensions::IsRuntimeInstantiated(*Instantiate(gate)));
}

} // namespace
} // namespace VORN
