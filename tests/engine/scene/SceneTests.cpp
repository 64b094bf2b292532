/*
 * Runs scenes, components, YAML assets, coroutines and transforms through simulated frames and
 * checks what becomes of them. Lamp appends its lifecycle callbacks to the shared list calls,
 * which the fixture empties before a test, so a test can compare their exact order. Author
 * supplies the YAML that Load then reads, while Spawn makes an object from YAML at once. A queued
 * Start or Destroy takes effect only when RunFrames or RunSeconds moves the game on, so the order
 * of those calls matters in the tests.
 */
#include "engine/scene/EngineEvent.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace VORN::SceneTests {

using testing::ElementsAre;
using testing::HasSubstr;

// Holds entries such as "A.Create" in the order the callbacks ran. It outlives a single test, so
// the fixture has to clear it before the next.
std::vector<std::string> calls;

struct LampStyle : DataAsset {
    Color Tint;
    float Period = 1;
    // Styles may form a circle here, as warm and slow do, so code that follows Next needs a stop
    // of its own.
    Ref<LampStyle> Next;
};
VORN_REFLECT(LampStyle, DataAsset) {
    FIELDS(Tint, Period, Next);
}

class Lamp : public Component {
public:
    Ref<LampStyle> Style;
    Ref<Lamp> Partner;
    std::vector<Ref<Transform>> Bulbs;
    EngineEvent<int> OnFlash;
    int Brightness = 0;

    void SetBrightness(int brightness) { Brightness = brightness; }

    // Counts before it waits, so starting the routine already gives 1 and each half second of game
    // time adds one. The loop has no end of its own and relies on its object being deactivated or
    // destroyed.
    Routine Blink() {
        for (;;) {
            ++Brightness;
            co_await WaitSeconds{0.5f};
        }
    }

    // The coroutine keeps only the pointer to the component, so that memory must last until the
    // task ends, even if the component is destroyed meanwhile. Name() is called in both cases and
    // has to work on a destroyed component too.
    Task<std::string> NameLater() {
        co_await Delay(1);
        co_return IsAlive() ? Name() : "the late " + Name();
    }

private:
    void Note(const char* callback) { calls.push_back(Name() + "." + callback); }
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
};
VORN_REFLECT(Lamp, Component) {
    FIELDS(Style, Partner, Bulbs, OnFlash, Brightness);
    METHOD(SetBrightness);
}

struct Faulty : Component {
    void Update() override { throw IOException("broken"); }
};
VORN_REFLECT(Faulty, Component) {}

struct Waiter : Component {
    Routine WaitFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            co_await NextFrame{};
    }
    Routine WaitAWhile() { co_await WaitSeconds{10}; }
    // The condition is never met, so this stays suspended for as long as its object lets it.
    Routine WaitForNothing() {
        co_await WaitFor{[] { return false; }};
    }
};
VORN_REFLECT(Waiter, Component) {}

struct SceneTest : EngineTest {
    SceneTest() { calls.clear(); }
};

TEST_F(SceneTest, CallbacksComeInOrderAndOnlyOnceActive) {
    Author("street.scene.yaml", "children: {A: {Lamp: , children: {B: {Lamp: }}}, C: {active: false, Lamp: }}");
    const Ref<SceneObject> first = Scene::Load("Street").Roots().front();
    // C is inactive and so gets no callback, not even Create. The exchange also empties the list,
    // so the later check sees only what follows.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("A.Create", "B.Create", "A.Enable", "B.Enable"));

    const Ref<Lamp> child = first->GetTransform().GetChild(0).Owner().GetComponent<Lamp>();
    // Destruction is put off to the end of the frame: the child is still there, and both lamps get
    // Start, Update and LateUpdate before they are disabled and destroyed. The second frame adds
    // nothing to the list, since they are gone by then.
    Destroy(first);
    EXPECT_TRUE(child);
    RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("A.Start", "B.Start", "A.Update", "B.Update", "A.Late", "B.Late", "A.Disable",
                                   "B.Disable", "A.Destroy", "B.Destroy"));
    EXPECT_FALSE(first);
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, AnErrorInOneCallbackDoesNotStopTheFrame) {
    Spawn("{name: L, Faulty: , Lamp: }");
    // Faulty throws once a frame, so the single frame below gives exactly one error. Lamp, which
    // comes after it on the same object, must still be updated.
    ExpectedErrors = 1;
    RunFrames();
    EXPECT_THAT(calls, testing::Contains("L(Clone).Update"));
}

TEST_F(SceneTest, ClonesRemapInnerReferencesAndShareAssets) {
    // slow takes its tint from warm through base and replaces period and next, so it ends up with
    // FF8000 and 3.
    Author("styles.assets.yaml", R"(
        warm: {type: LampStyle, tint: "#FF8000", next: slow}
        slow: {base: warm, period: 3, next: warm})");
    Author("lamp.template.yaml", "{Lamp: {style: warm, brightness: 1, bulbs: $Bulb}, children: {Bulb: }}");
    // Both halves contain a Bulb. $Bulb under Left must mean Left's own, which the event then
    // switches off.
    Author("pair.template.yaml", R"(
        children:
          Left:
            template: lamp
            Lamp: {partner: $Right, onFlash: [$Right.Brightness, {call: $Bulb.SetActive, value: false}]}
          Right:
            template: lamp
            tag: Lit
            Lamp: {style: slow}
            children: {Bulb: {position: [0, 2, 0]}})");
    const auto original = Assets::Load<SceneObject>("pair");
    EXPECT_TRUE(calls.empty());

    const auto lamps = Instantiate(original, Vec3(5, 0, 0), Quat())->GetComponentsInChildren<Lamp>();
    ASSERT_EQ(lamps.size(), 2u);
    EXPECT_EQ(lamps[0]->Partner, lamps[1]);
    // The right bulb sits 2 above its parent and the clone is placed at x = 5, which gives (5, 2,
    // 0).
    EXPECT_EQ(lamps[1]->Bulbs.at(0)->Position(), Vec3(5, 2, 0));
    EXPECT_EQ(lamps[0]->Style->Next, lamps[1]->Style);
    EXPECT_EQ(lamps[1]->Style->Period, 3);
    EXPECT_EQ(lamps[1]->Style->Tint.ToHex(), "FF8000FF");
    EXPECT_EQ(lamps[1]->Owner().Tag(), "Lit");
    EXPECT_EQ(lamps[0]->Owner().Tag(), "");

    lamps[0]->OnFlash.Raise(7);
    EXPECT_EQ(lamps[1]->Brightness, 7);
    EXPECT_FALSE(lamps[0]->Bulbs.at(0)->Owner().ActiveSelf());
    // The event reached the cloned lamp, which now has 7; the template it was cloned from must
    // keep its 1.
    EXPECT_EQ(original->GetComponentsInChildren<Lamp>()[1]->Brightness, 1);
}

TEST_F(SceneTest, BrokenDataNamesItsFileAndKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"Lump: {}", "bad.template.yaml:1: Lump: there is no type 'Lump'"},
        {"Lamp:\n  colour: red", "bad.template.yaml:2: colour: Lamp has no such field"},
        {"Lamp: {type: Vertical}", "type: Lamp has no such field, and 'Vertical' is not its type"},
        {"Lamp: {brightness: 1.5}", "brightness: '1.5' is not a Int32"},
        {"Lamp: {style: missing}", "style: there is no asset 'missing'"},
        {"Lamp: {partner: $Nobody}", "partner: there is no object 'Nobody'"},
        {"Lamp: {onFlash: $.Explode}", "onFlash: '$' has no method 'Explode'"},
        {"children: {Inner: {template: bad}}", "'bad' contains itself"},
    };
    // The same asset is written anew for each case, so Load must read it again after a failure.
    // The name matters to the last case, where bad names itself as the template of its child.
    for (const auto& [yaml, message] : cases) {
        Author("bad.template.yaml", yaml);
        EXPECT_THAT([] { Assets::Load<SceneObject>("bad"); },
                    testing::ThrowsMessage<AssetException>(HasSubstr(message)));
    }
}

TEST_F(SceneTest, RoutinesFollowGameTimeAndStopWithTheirObject) {
    const auto lamp = Spawn("Lamp:")->GetComponent<Lamp>();
    lamp->StartRoutine(lamp->Blink());
    EXPECT_EQ(lamp->Brightness, 1);
    // The second count falls due at 0.5 s, giving 2, and the third at 1.0 s. With time scaled to
    // 0, the 2 s that follow bring it no nearer.
    RunSeconds(0.6f);
    Time::TimeScale = 0;
    RunSeconds(2);
    EXPECT_EQ(lamp->Brightness, 2);

    Time::TimeScale = 1;
    // Deactivating ends the routine for good. Had it resumed on activation, the 2 s below would
    // have raised Brightness further.
    lamp->Owner().SetActive(false);
    lamp->Owner().SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(lamp->Brightness, 2);
}

TEST_F(SceneTest, TheNextFrameIsAwaitedByFrameWaitsAndRepliesButNotByTimedWaits) {
    const auto waiter = Spawn("Waiter:")->GetComponent<Waiter>();
    // Gets the waiter's own Start out of the way, as a component yet to start also counts as
    // awaiting a frame.
    RunFrames(1);
    EXPECT_FALSE(FrameLoop::IsNextFrameAwaited());

    waiter->StartRoutine(waiter->WaitAWhile());
    waiter->StartRoutine(waiter->WaitForNothing());
    EXPECT_FALSE(FrameLoop::IsNextFrameAwaited());

    const Task<> yielded = Yield();
    EXPECT_TRUE(FrameLoop::IsNextFrameAwaited());
    RunFrames(1);
    EXPECT_TRUE(yielded.IsCompleted());
    EXPECT_FALSE(FrameLoop::IsNextFrameAwaited());

    waiter->StartRoutine(waiter->WaitFrames(2));
    EXPECT_TRUE(FrameLoop::IsNextFrameAwaited());
    RunFrames(2);
    EXPECT_FALSE(FrameLoop::IsNextFrameAwaited());

    Spawn("Waiter:");
    EXPECT_TRUE(FrameLoop::IsNextFrameAwaited()) << "a component to start";
}

TEST_F(SceneTest, ATaskMayOutliveItsComponent) {
    // One ends with its object, one alone while its object stays, and one with its object after that object went.
    const auto lamp = Spawn("{name: L, Lamp: }")->GetComponent<Lamp>();
    const auto alone = Spawn("{name: A, Lamp: }")->GetComponent<Lamp>();
    const auto task = lamp->NameLater();
    const auto aloneTask = alone->NameLater();
    // L goes together with its object, while for A only the component is destroyed and its object
    // remains.
    Destroy(&lamp->Owner());
    Destroy(&*alone);
    RunFrames(1);
    Destroy(&Spawn("{name: B, Lamp: }")->GetComponent<Lamp>()->Owner());
    RunFrames(1);
    EXPECT_EQ(Await(aloneTask), "the late A(Clone)");
    EXPECT_EQ(Await(task), "the late L(Clone)");
}

TEST_F(SceneTest, RectanglesFollowTheirParentAndObjectsKeepTheirWorldPlace) {
    const auto panel = Spawn(R"(
        rect: [400, 200]
        children:
          Bar: {rect: {anchor: fill-top, size: [0, 50], margin: [10, 0, 30, 0]}})");
    // The panel now spans x from -300 to 300 with its top at y = 200. Margins of 10 on the left
    // and 30 on the right leave the bar -290 to 270, and its height of 50 puts its bottom at 150.
    panel->GetRectTransform().SetSizeDelta({600, 400});
    const auto corners = panel->GetTransform().GetChild(0).AsRect()->WorldCorners();
    EXPECT_EQ(corners[0], Vec3(-290, 150, 0));
    EXPECT_EQ(corners[2], Vec3(270, 200, 0));

    Transform& turned = Spawn("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}")->GetTransform();
    Transform& moved = Spawn("position: [10, 0, 4]")->GetTransform();
    moved.SetParent(&turned);
    // The world offset from the new parent is (0, 0, 4). Undoing the quarter turn makes it (-4, 0,
    // 0), and the scale of 2 halves that to (-2, 0, 0).
    EXPECT_LT(glm::distance(moved.LocalPosition(), Vec3(-2, 0, 0)), 1e-4);
    EXPECT_LT(glm::distance(moved.Position(), Vec3(10, 0, 4)), 1e-4);
}

} // namespace VORN::SceneTests
