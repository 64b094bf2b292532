/*
 * Wires variables, event channels and runtime sets from YAML to a probe component and checks which
 * responses fire and in what order. The fixture authors the shared assets; a test spawns a probe
 * with listeners, changes or raises an asset and compares the numbers that Show collected. Later
 * tests cover system lookup, asset names and small scene components. Much depends on whether an
 * object is active, since listeners follow their asset only while enabled.
 */
#include "foundation/common/AssetSystem.h"
#include "foundation/common/CacheBehavior.h"
#include "foundation/common/NamedAsset.h"
#include "foundation/common/RuntimeSet.h"
#include "foundation/common/SceneObjectRuntimeSet.h"
#include "foundation/common/SceneObjectRuntimeSetElement.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/common/ToggleValue.h"
#include "foundation/signals/BoolConditionalExpression.h"
#include "foundation/signals/BoolVariableChangeListener.h"
#include "foundation/signals/ConditionalTrigger.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventChannelHandler.h"
#include "foundation/signals/EventChannelReference.h"
#include "foundation/signals/EventChannelString.h"
#include "foundation/signals/IntVariableChangeListener.h"
#include "foundation/signals/LocalIntReference.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace VORN::SignalTests {

using testing::ElementsAre;

struct SignalProbe : Component {
    // The target of the wired calls: each response passes a number of its own, so the list shows
    // which ones ran and in what order.
    void Show(int value) { Shown.push_back(value); }

    std::vector<int> Shown;
    EventChannelReference Done;
    IntReference Speed;
    LocalIntReference Counter;
    ToggleFloat Gravity;
};
VORN_REFLECT(SignalProbe, Component) {
    // Registered fields can be set from YAML and registered methods can be wired as $.Show.
    FIELDS(Done, Speed, Counter, Gravity);
    METHOD(Show);
}

struct ProbeSystem : AssetSystem {
    void Cleanup() override { ++Cleanups; }
    int Cleanups = 0;
};
VORN_REFLECT(ProbeSystem, AssetSystem) {}

struct Signals : EngineTest {
    Signals() {
        // The coins start at 5 and the flag has no value given, so it starts false. The channel
        // writes a log line when raised.
        Author("probe_coins.asset.yaml", "{type: IntVariable, value: 5}");
        Author("probe_flag.asset.yaml", "{type: BoolVariable}");
        Author("probe_done.asset.yaml", "{type: EventChannel, outputEventRaised: true}");
    }

    static Ref<SignalProbe> SpawnProbe(const std::string& yaml) { return Spawn(yaml)->GetComponent<SignalProbe>(); }
};

TEST_F(Signals, AWiredLabelFollowsItsVariableWhileEnabled) {
    const auto probe =
        SpawnProbe("{SignalProbe: , IntVariableChangeListener: {variable: probe_coins, onChanged: $.Show}}");
    const auto coins = Assets::Load<IntVariable>("probe_coins");
    // Sets the value it already has and therefore notifies nobody.
    coins->SetValue(5);
    coins->SetValue(8);
    EXPECT_EQ(coins->Delta, 3);
    // While the object is inactive, 9 and 10 go unseen. Enabling it again shows the current value
    // once, so the list is 5 from the start, then 8 and 10.
    probe->Owner().SetActive(false);
    coins->SetValue(9);
    coins->SetValue(10);
    probe->Owner().SetActive(true);
    EXPECT_THAT(probe->Shown, ElementsAre(5, 8, 10));
}

TEST_F(Signals, AFlagChoosesResponses) {
    const auto probe = SpawnProbe(R"(
SignalProbe:
BoolVariableChangeListener: {variable: probe_flag, onTrue: {call: $.Show, value: 1}, onFalse: {call: $.Show, value: 0}}
BoolConditionalExpression: {variable: probe_flag, onTrue: {call: $.Show, value: 11}}
ConditionalTrigger:
  triggers:
    - {action: {call: $.Show, value: 20}}
    - {variable: probe_flag, value: false, action: {call: $.Show, value: 21}}
)");
    const auto flag = Assets::Load<BoolVariable>("probe_flag");
    // Enabling gave 0 for the false flag and this change gives 1. Setting true again is silent,
    // whereas Raise notifies even without a change and adds the second 1.
    flag->SetValue(true);
    flag->SetValue(true);
    flag->Raise(true);
    // The expression and the trigger below act only when called, not on a change of the flag.
    probe->GetComponent<BoolConditionalExpression>()->Evaluate();
    // An entry without a variable has no condition and runs. The second one wants the flag to be
    // false and is passed over, so 21 never appears.
    probe->GetComponent<ConditionalTrigger>()->Execute();
    EXPECT_THAT(probe->Shown, ElementsAre(0, 1, 1, 11, 20));
}

TEST_F(Signals, ReferencesPreferTheirVariable) {
    const auto probe =
        SpawnProbe("SignalProbe: {speed: {constant: 2, variable: probe_coins}, gravity: {on: true, value: 3}}");
    // Writes through to the shared asset and leaves the constant at 2, which shows again once the
    // variable is taken away.
    probe->Speed.SetValue(7);
    EXPECT_EQ(Assets::Load<IntVariable>("probe_coins")->Value(), 7);
    probe->Speed.Variable = nullptr;
    EXPECT_EQ(probe->Speed, 2);
    EXPECT_EQ(static_cast<float>(probe->Gravity), 3);
}

TEST_F(Signals, ALocalCounterTakesOverItsListeners) {
    const auto probe = SpawnProbe(R"(
active: false
SignalProbe: {counter: {variable: probe_coins}}
IntVariableChangeListener: {variable: probe_coins, onChanged: $.Show}
)");
    LogCapture log;
    // Before Initialize there is no local copy, so reading logs a message and gives 0.
    EXPECT_EQ(probe->Counter.Value(), 0);
    EXPECT_THAT(log.Lines, ElementsAre("Attempting to access uninitialized LocalVariable"));

    // The object was spawned inactive so that this comes before its listener is enabled. The
    // listener then follows the local copy, which starts at 0 and not at the asset's 5, and a
    // later change of the asset does not reach it.
    probe->Counter.Initialize(probe->Owner());
    probe->Owner().SetActive(true);
    probe->Counter.SetValue(2);
    Assets::Load<IntVariable>("probe_coins")->SetValue(99);
    EXPECT_THAT(probe->Shown, ElementsAre(0, 2));
}

TEST_F(Signals, AReferenceRaisesLocalResponsesAndThenItsChannel) {
    const auto probe = SpawnProbe(R"(
SignalProbe: {done: {constant: {call: $.Show, value: 1}, channel: probe_done}}
EventChannelHandler:
  events: [{channel: probe_done, event: {call: $.Show, value: 2}}, {event: {call: $.Show, value: 99}}]
)");
    probe->Done.AddListener(probe.Get(), [&] { probe->Show(3); });
    LogCapture log;
    // The reference's own response gives 1, then its channel serves the handler with 2 and the
    // added listener with 3. The handler entry without a channel is never called, so 99 stays out.
    probe->Done.Raise();
    EXPECT_THAT(log.Lines, ElementsAre("Event raised: probe_done"));

    // A disabled handler drops out, so raising the channel directly adds only another 3.
    probe->GetComponent<EventChannelHandler>()->SetEnabled(false);
    Assets::Load<EventChannel>("probe_done")->Raise();
    EXPECT_THAT(probe->Shown, ElementsAre(1, 2, 3, 3));
}

TEST_F(Signals, ATypedChannelLogsAfterItsListeners) {
    Author("probe_text.asset.yaml", "{type: EventChannelString, outputEventRaised: true}");
    const auto channel = Assets::Load<EventChannelString>("probe_text");
    channel->AddListener([](const std::string& text) { EngineLog::Info(text); });
    LogCapture log;
    channel->Raise("hello");
    // The listener logs the text itself, which shows that the channel writes its own line
    // afterwards.
    EXPECT_THAT(log.Lines, ElementsAre("hello", "Event raised: probe_text"));
}

TEST_F(Signals, ARuntimeSetListsEnabledObjectsOnce) {
    Author("probe_set.asset.yaml", "{type: SceneObjectRuntimeSet}");
    const std::string element = "SceneObjectRuntimeSetElement: {runtimeSet: probe_set}";
    // Two elements on one object name the same set, yet the object must be listed once.
    const auto first = Spawn(element + "\nSceneObjectRuntimeSetElement#2: {runtimeSet: probe_set}");
    const auto second = Spawn(element);
    // A reference, so it shows every later change of the set.
    const auto& elements = Assets::Load<SceneObjectRuntimeSet>("probe_set")->Elements();
    // Disabling takes the object out and enabling appends it, so it moves behind the second one.
    first->SetActive(false);
    first->SetActive(true);
    EXPECT_THAT(elements, ElementsAre(second, first));
    DestroyImmediate(first);
    EXPECT_THAT(elements, ElementsAre(second));
}

TEST_F(Signals, SystemsAreFoundByExactTypeAndCleanedUp) {
    Author("probe_systems.assets.yaml", "{probe_a: {type: ProbeSystem}, probe_b: {type: ProbeSystem}}");
    const auto object = Spawn("SystemProvider: {systems: [probe_a, probe_b]}");
    const auto later = Assets::Load<ProbeSystem>("probe_b");
    // Both systems have the same type, and the one listed last is found.
    EXPECT_EQ(SystemProvider::Instance()->GetSystem<ProbeSystem>(), later);
    // Asking for the base class finds nothing, because lookup does not consider derived types.
    EXPECT_FALSE(SystemProvider::Instance()->GetSystem<AssetSystem>());
    DestroyImmediate(object);
    // One cleanup for each of the two systems, including the one that lookup never returned.
    EXPECT_EQ(later->Cleanups + Assets::Load<ProbeSystem>("probe_a")->Cleanups, 2);
}

TEST_F(Signals, NamedAssetsCompareByTheirFirstName) {
    NamedAsset a, b;
    a.SetName("Coin");
    b.SetName("Coin");
    EXPECT_TRUE(a == b);
    // The name used for comparison is fixed the first time, so renaming b leaves the two equal.
    b.SetName("Key");
    EXPECT_TRUE(NamedAsset::Equals(&a, &b));
    EXPECT_FALSE(NamedAsset::Equals(&a, nullptr));
}

TEST_F(Signals, SmallComponentsActOnTheirObject) {
    EXPECT_FALSE(Spawn("SetActiveComponent: {isActiveOnCreate: false}")->ActiveSelf());

    const auto moon = Spawn("children: {Moon: {position: [0, 0, 2], RotateAroundObject: {pivot: $.., autoRotate: true, "
                            "rotationSpeeds: [90, 0]}}}")
                          ->GetTransform()
                          .Find("Moon");
    // Sixty frames make one second, a quarter turn at 90 degrees a second, which carries the moon
    // from z = 2 to x = 2.
    RunFrames(60);
    EXPECT_NEAR(moon->Position().x, 2, 0.01f);

    const auto cache = Spawn("CacheBehavior:")->GetComponent<CacheBehavior>();
    // A failed lookup is not cached, so a collider added afterwards is still found.
    EXPECT_FALSE(cache->CachedCollider());
    cache->Owner().AddComponent(*TypeRegistry::Find("BoxCollider"));
    EXPECT_TRUE(cache->CachedCollider());
}

} // namespace VORN::SignalTests
