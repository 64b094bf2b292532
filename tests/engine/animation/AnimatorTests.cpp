/*
 * Tests the Animator, and the simpler Animation player, on a small controller written as YAML in
 * the fixture. Its clips hold Position.x at 0, 10 or 20, so the position tells which clip is
 * playing and how far a fade has come. Two reflected components record what the engine calls:
 * StateDiary the state callbacks, Puppet the clip events and a keyed colour. The tests step time
 * by fixed frames and then compare positions, normalized times and records.
 */
#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace VORN {

// Writes one character for each callback, so a single string shows their order: brackets for the
// state machine, plus and minus for a state. On entry it also sets the parameter Style, by which
// the state Jump selects its clip.
struct StateDiary : StateBehaviour {
    void OnStateMachineEnter(Animator&) override { Entries += '['; }
    void OnStateMachineExit(Animator&) override { Entries += ']'; }
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        Entries += '+';
        animator.SetInteger("Style", Style);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { Entries += '-'; }

    int Style = 0;
    std::string Entries;
};
VORN_REFLECT(StateDiary, StateBehaviour) {
    FIELDS(Style);
}

// The target of the clip "fading", which keys the alpha of Tint and calls Beat by name. Both have
// to be reflected below for the clip to reach them.
struct Puppet : Component {
    void Beat(int beat) { Beats.push_back(beat); }

    Color Tint;
    std::vector<int> Beats;
};
VORN_REFLECT(Puppet, Component) {
    FIELDS(Tint);
    METHODS(Beat);
}

namespace {

class AnimatorTest : public EngineTest {
protected:
    // Style 1 selects the second of Jump's clips, at_10. The clip "waving" also keys Position.x to
    // 99, which must never show, because its layer is masked to Arm. The layer starts with weight
    // 0, so tests that leave it alone are not affected by it.
    AnimatorTest() {
        Author("puppet.assets.yaml", R"(
at_0: {type: AnimationClip, length: 1, tracks: [{property: Position.x, keys: [[0, 0]]}]}
at_10: {type: AnimationClip, length: 1, tracks: [{property: Position.x, keys: [[0, 10]]}]}
at_20: {type: AnimationClip, length: 1, tracks: [{property: Position.x, keys: [[0, 20]]}]}
waving:
  type: AnimationClip
  tracks: [{property: Position.x, keys: [[0, 99]]}, {path: Arm, property: Scale, keys: [[0, 3]]}]
fading:
  type: AnimationClip
  tracks: [{property: Puppet.tint.a, keys: [[0, 1], [1, 0]]}]
  events: [{time: 0, call: Beat, number: 1}, {time: 1, call: Beat, number: 2}]
puppet:
  type: AnimatorController
  parameters: {Jump: trigger, Fade: bool, Style: int, Pace: float 2}
  layers:
    - transitions: [{to: Fade, when: Fade, fade: 0}]
      states:
        - {name: Idle, clip: at_0, transitions: [{to: Air, when: Jump, fade: 0.5}]}
        - name: Air
          behaviours: [{type: StateDiary, style: 1}]
          states: [{name: Jump, clips: [at_20, at_10], select: Style, transitions: [{to: Idle, fade: 0}]}]
        - {name: Fade, clip: fading, loop: true, speedParameter: Pace}
    - {name: Arms, weight: 0, mask: Arm, states: [{name: Wave, clip: waving}]}
high_puppet: {type: AnimatorOverrideController, source: puppet, overrides: [{clip: at_10, with: at_20}]}
)");
        Object = Spawn("{Animator: {controller: puppet}, Puppet: , children: {Arm: {}}}");
        Subject = Object->GetComponent<Animator>();
    }

    float X() const { return Object->GetTransform().LocalPosition().x; }
    // A sixteenth is exact in binary floating point, so the frame times add up without rounding.
    static void RunSixteenths(int count) { RunFrames(count, 1 / 16.0f); }

    Ref<SceneObject> Object;
    Ref<Animator> Subject;
};

// Four frames are 0.25 s, half of the 0.5 s fade from 0 to 10, hence 5. CurrentState already names
// the target while the fade runs. After 1.5 s in all, the one-second Jump has gone back to Idle
// and stays there, which it would not if the trigger were still set. The diary shows the machine's
// exit before the state's. The second animator shares the controller but has behaviours of its
// own.
TEST_F(AnimatorTest, ATriggerFadesToTheClipThatABehaviourPicksAndIsUsedUp) {
    const auto other = Spawn("Animator: {controller: puppet}")->GetComponent<Animator>();
    Subject->SetTrigger("Jump");
    RunSixteenths(4);
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_TRUE(Subject->IsInTransition());
    EXPECT_TRUE(Subject->CurrentState().IsName("Jump"));

    RunSixteenths(20);
    EXPECT_TRUE(Subject->CurrentState().IsName("Idle"));
    EXPECT_EQ(Subject->GetBehaviours<StateDiary>().at(0)->Entries, "[+]-");
    EXPECT_EQ(other->GetBehaviours<StateDiary>().at(0)->Entries, "");
}

TEST_F(AnimatorTest, AnOverrideKeepsTheStateAndItsBehaviours) {
    Subject->Play("Jump");
    RunSixteenths(4);
    const auto behaviours = Subject->Behaviours();
    Subject->SetController(std::static_pointer_cast<AnimatorController>(
        Assets::Load<AnimatorController>("high_puppet")->shared_from_this()));
    RunSixteenths(4);

    EXPECT_EQ(X(), 20);
    EXPECT_FLOAT_EQ(Subject->CurrentState().NormalizedTime, 0.5f);
    EXPECT_EQ(Subject->Behaviours(), behaviours);
}

// At weight 0.5 the arm's scale lies halfway between its own 1 and the clip's 3. With the weight
// back at 0, the arm returns to 1 instead of keeping the last blended value.
TEST_F(AnimatorTest, ALayerBlendsOnlyWhatItsMaskAllows) {
    const Transform& arm = *Object->GetTransform().Find("Arm");
    Subject->SetLayerWeight(Subject->GetLayerIndex("Arms"), 0.5f);
    RunFrames();
    EXPECT_EQ(arm.LocalScale(), Vec3(2));
    EXPECT_EQ(X(), 0);

    Subject->SetLayerWeight(1, 0);
    RunFrames();
    EXPECT_EQ(arm.LocalScale(), Vec3(1));
}

// Pace is 2, so ten frames, 0.625 s, play 1.25 passes. A quarter into the second pass alpha has
// fallen from 1 to 0.75, and the events have fired at the start, at the end and at the new start.
TEST_F(AnimatorTest, ClipsKeyFieldsAndCallMethodsOnEveryPass) {
    const auto puppet = Object->GetComponent<Puppet>();
    Subject->SetBool("Fade", true);
    RunSixteenths(10);
    EXPECT_EQ(puppet->Tint, Colors::White.WithAlpha(0.75f));
    EXPECT_THAT(puppet->Beats, testing::ElementsAre(1, 2, 1));
}

// A disabled animator keeps its state and time, here 0.25 although four more frames run.
// Deactivating the object drops both, and it begins again in the first state, Idle.
TEST_F(AnimatorTest, DisablingFreezesItAndDeactivatingRestartsIt) {
    Subject->Play("Jump");
    RunSixteenths(4);
    Subject->SetEnabled(false);
    RunSixteenths(4);
    EXPECT_FLOAT_EQ(Subject->CurrentState().NormalizedTime, 0.25f);

    Subject->SetEnabled(true);
    Object->SetActive(false);
    Object->SetActive(true);
    RunFrames();
    EXPECT_TRUE(Subject->CurrentState().IsName("Idle"));
}

TEST_F(AnimatorTest, AControllerWithAMistakeFailsToLoad) {
    int index = 0;
    // In order: an unknown target state, an undeclared parameter, an unknown operator, and a
    // comparison without a value.
    for (const char* transition :
         {"{to: Nowhere}", "{to: A, when: Missing}", "{to: A, when: N ~ 1}", "{to: A, when: N >}"}) {
        const std::string id = fmt::format("broken_{}", index++);
        Author(id + ".asset.yaml", "{type: AnimatorController, parameters: {N: int}, layers: [{states: [{name: A, "
                                   "transitions: [" +
                                       std::string(transition) + "]}]}]}");
        EXPECT_THROW(Assets::Load<AnimatorController>(id), Exception) << transition;
    }
}

TEST_F(AnimatorTest, AClipThatKeysDegreesAsAQuaternionsPartFailsToLoad) {
    int index = 0;
    // The parts of a unit quaternion lie between -1 and 1, so keys of 12 or 1.5 cannot be right,
    // while EulerAngles does take degrees. The first entry spells out std::pair so that the type
    // of the list can be deduced.
    for (const auto& [track, loads] : {std::pair{"{property: Rotation.y, keys: [[0, -12], [1, 12]]}", false},
                                       {"{property: Rotation.w, keys: [[0, 1], [1, 1.5]]}", false},
                                       {"{property: Rotation.y, keys: [[0, -1], [1, 0.7071]]}", true},
                                       {"{property: Rotation, keys: [[0, [0, 0.7071, 0, 0.7071]]]}", true},
                                       {"{property: EulerAngles.y, keys: [[0, -12], [1, 12]]}", true}}) {
        const std::string id = fmt::format("turning_{}", index++);
        Author(id + ".asset.yaml", fmt::format("{{type: AnimationClip, tracks: [{}]}}", track));
        if (loads)
            EXPECT_NO_THROW(Assets::Load<AnimationClip>(id)) << track;
        else
            EXPECT_THROW(Assets::Load<AnimationClip>(id), FormatException) << track;
    }
}

// All 64 keys hold 2, so one is enough to give the same result at any time. The capacity is
// checked too, because dropping the keys alone would leave their memory allocated.
TEST_F(AnimatorTest, ATrackThatHoldsOneValueKeepsOneKeyAndNoRoomForMore) {
    std::string keys = "[0, 2]";
    for (int key = 1; key < 64; ++key)
        keys += fmt::format(", [{}, 2]", key);
    Author("still.asset.yaml",
           fmt::format("{{type: AnimationClip, tracks: [{{property: Scale.x, keys: [{}]}}]}}", keys));
    const std::vector<ClipKey>& kept = Assets::Load<AnimationClip>("still")->Tracks.at(0).Keys;
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front().Value.x, 2);
    EXPECT_EQ(kept.capacity(), 1u);
}

// Without a controller the clip runs at its own speed: half done after 0.5 s and over by 1.25 s.
// It then leaves alpha at its last key, 0, and has fired each event once. An unknown clip name
// makes Play return false.
TEST_F(AnimatorTest, TheSimplePlayerPlaysOnceAndLeavesTheLastFrame) {
    const auto object = Spawn("{Animation: {clip: fading}, Puppet: }");
    const auto player = object->GetComponent<Animation>();
    RunSixteenths(8);
    EXPECT_FLOAT_EQ(player->State("fading")->NormalizedTime(), 0.5f);

    RunSixteenths(12);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(object->GetComponent<Puppet>()->Tint.a, 0);
    EXPECT_THAT(object->GetComponent<Puppet>()->Beats, testing::ElementsAre(1, 2));
    EXPECT_FALSE(player->Play("missing"));
}

} // namespace
} // namespace VORN
