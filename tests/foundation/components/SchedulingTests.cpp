/*
 * Tests what runs over time or exists once: scene singletons, the worker queue, the tick
 * scheduler, timers, promises, retries and the async wrapper. Tests with the engine fixture
 * advance frames by hand and compare a trace string to which each job or ticker adds a letter. The
 * promise and wrapper tests need no engine, and the timer test replaces the global clock.
 */
#include "foundation/async/AsyncWrapper.h"
#include "foundation/async/Retriable.h"
#include "foundation/async/WaitGroup.h"
#include "foundation/async/WorkerQueue.h"
#include "foundation/singletons/SceneSingletonManager.h"
#include "foundation/singletons/Singletons.h"
#include "foundation/ticking/DelayedTickTimer.h"
#include "foundation/ticking/ITickable.h"
#include "foundation/ticking/TickableScheduler.h"
#include "support/EngineTest.h"

namespace VORN::SchedulingTests {

using Scheduling = EngineTest;
using TaskState = WorkerQueue::Task::TaskState;

// Take makes SetInstance callable from a test. The counter belongs to each instance, so it tells
// whether one instance was initialised twice.
struct ProbeSingleton : SceneSingleton<ProbeSingleton> {
    static void Take(ProbeSingleton* value) { SetInstance(value); }
    void SubclassInitialize() override { ++Initializations; }
    int Initializations = 0;
};
VORN_REFLECT(ProbeSingleton, SceneSingleton<ProbeSingleton>) {}

struct TemplateSingleton : SceneSingleton<TemplateSingleton> {};
// Instances come from the template at this path instead of a bare new object.
VORN_REFLECT(TemplateSingleton, SceneSingleton<TemplateSingleton>) {
    type.Attribute(TemplatePathAttribute("singletons/probe_singleton.template.yaml"));
}

struct PlainComponent : Component {};
VORN_REFLECT(PlainComponent, Component) {}

struct FirstStays : Singletons::SceneSingleton<FirstStays> {
    void Initialize() override { ++Initializations; }
    // Static, so it also counts an initialisation of a duplicate that is destroyed afterwards.
    static inline int Initializations = 0;
};
VORN_REFLECT(FirstStays, Singletons::SceneSingleton<FirstStays>) {}

// Writes its letter once per step and suspends between steps, so one step never suspends at all.
// The queue does not sit out the 100 seconds: it resumes a job on its next turn. The trace is held
// by pointer and must outlive the job.
Routine Job(std::string* trace, char name, int steps) {
    *trace += name;
    while (--steps > 0) {
        co_await WaitSeconds{100};
        *trace += name;
    }
}

TEST_F(Scheduling, ANewerSingletonReplacesTheOlder) {
    const auto first = ProbeSingleton::Instance();
    // Instance creates a missing singleton on an object named after its type.
    EXPECT_EQ(first->Name(), "ProbeSingleton");
    EXPECT_EQ(ProbeSingleton::Instance()->Initializations, 1);

    const auto authored = Spawn("ProbeSingleton:")->GetComponent<ProbeSingleton>();
    // The replaced instance is gone only after a frame has run.
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(SceneSingletonManager::Instance().FindSingleton<ProbeSingleton>(), authored);

    const auto hidden = SceneObject::Create("Hidden");
    hidden->HideFlags = SceneSingletonBase::HideAndDontSave;
    EXPECT_TRUE(hidden->AddComponent<ProbeSingleton>()->IsDestroyed) << "an authored one outranks a hidden one";
    EXPECT_EQ(ProbeSingleton::Instance(), authored);

    DestroyImmediate(authored);
    // This question, unlike Instance, does not create one, so it must be asked first.
    EXPECT_FALSE(ProbeSingleton::IsInstantiated());
    EXPECT_TRUE(ProbeSingleton::Instance());
}

TEST_F(Scheduling, SingletonsOfOneObjectAreEqualAndALiveOneCannotBeSetOver) {
    const auto first = ProbeSingleton::Instance();
    const auto twin = first->Owner().AddComponent<ProbeSingleton>();
    // Equality goes by the owning object, and the hash has to agree with it. A component of
    // another type on the same object is still unequal.
    EXPECT_TRUE(first->Equals(twin.Get()));
    EXPECT_EQ(first->GetHashCode(), twin->GetHashCode());
    EXPECT_FALSE(first->Equals(nullptr));
    EXPECT_FALSE(first->Equals(first->Owner().AddComponent<PlainComponent>().Get())) << "not a ProbeSingleton";
    // Lets the twins settle to one, so the live instance has to be fetched again below.
    RunFrames();

    const auto live = ProbeSingleton::Instance();
    // Setting the current instance again is allowed; only a different one is refused while it
    // lives.
    ProbeSingleton::Take(live.Get());
    const auto inactive = SceneObject::Create("Inactive");
    // On an inactive object the new component does not take over by itself, which leaves the
    // attempt to Take.
    inactive->SetActive(false);
    const auto waiting = inactive->AddComponent<ProbeSingleton>();
    EXPECT_THROW(ProbeSingleton::Take(waiting.Get()), InvalidOperationException);
    EXPECT_FALSE(live->Equals(waiting.Get()));
    EXPECT_EQ(ProbeSingleton::Instance(), live);
}

TEST_F(Scheduling, OtherSingletonsComeFromATemplateOrKeepTheFirst) {
    // Without the template there is no instance, and the failure is not remembered: the next call
    // after authoring succeeds.
    EXPECT_FALSE(TemplateSingleton::Instance());
    Author("probe_singleton.template.yaml", "children: {Inner: {TemplateSingleton: }}");
    // The component may sit on a child of the template.
    EXPECT_EQ(TemplateSingleton::Instance()->Name(), "Inner");

    const auto first = Spawn("FirstStays:");
    const auto second = Spawn("FirstStays:");
    RunFrames();
    EXPECT_EQ(FirstStays::Instance(), first->GetComponent<FirstStays>());
    // Only the surplus component is removed; its object stays and can still be queried.
    EXPECT_FALSE(second->GetComponent<FirstStays>());
    EXPECT_EQ(FirstStays::Initializations, 1);
}

TEST_F(Scheduling, JobsRunInOrderWithinTheBudget) {
    WorkerQueue& queue = *WorkerQueue::Instance();
    std::string trace;
    queue.OnWorkDone.Add([&] { trace += '.'; });
    const auto a = queue.Enqueue(Job(&trace, 'a', 3));
    const auto b = queue.Enqueue(Job(&trace, 'b', 3));

    // With no time to spend, the queue takes one step a frame, all from the job at its head. Two
    // frames give "aa" and leave b untouched.
    queue.MaxTimePerIteration_ms = 0;
    RunFrames(2);
    EXPECT_EQ(trace, "aa");
    EXPECT_EQ(a->State, TaskState::Executing);
    EXPECT_EQ(b->State, TaskState::Queued);

    // With ample time one frame does a's last step and all of b. The dot comes once, after the
    // queue has run empty.
    queue.MaxTimePerIteration_ms = 1e9f;
    RunFrames();
    EXPECT_EQ(trace, "aaabbb.");
    EXPECT_EQ(b->State, TaskState::Done);
}

TEST_F(Scheduling, AFailedJobDoesNotBlockTheQueue) {
    // Suspends first, so the exception comes out of a resumed step and not the first one.
    const auto fail = []() -> Routine {
        co_await NextFrame{};
        throw Exception("broken");
    };
    std::string trace;
    WorkerQueue::Instance()->Enqueue(fail());
    WorkerQueue::Instance()->Enqueue(Job(&trace, 'a', 1));
    // Announces the one error that the broken job reports.
    ExpectedErrors = 1;
    EXPECT_TRUE(RunUntil([] { return !WorkerQueue::Instance()->HasQueuedWork(); }));
    EXPECT_EQ(trace, "a");
}

TEST_F(Scheduling, UnregisteringDuringAPassTicksNobodyTwice) {
    struct Ticker : Trackable, ITickable {
        bool IsTickable() const override { return true; }
        void OnTick(bool, bool, float, float, float) override { Act(); }
        std::function<void()> Act;
    } a, b, c;
    TickableScheduler& scheduler = *TickableScheduler::Instance();
    std::string trace;
    a.Act = [&] { trace += 'a'; };
    b.Act = [&] { trace += 'b'; };
    // The last registered ticker goes first, so a is removed and registered again while its turn
    // is still ahead. Changing the list in the middle of a pass must neither skip b nor tick
    // anyone twice.
    c.Act = [&] {
        trace += 'c';
        scheduler.UnregisterTickable(&a);
        scheduler.RegisterTickable(&a);
    };
    for (Ticker* ticker : {&a, &b, &c}) {
        scheduler.RegisterTickable(ticker);
    }
    RunFrames(2);
    EXPECT_EQ(trace, "cbacb");
}

TEST(DelayedTickTimer, FollowsTheWallClock) {
    // Static, so that the clock function can read it without a capture.
    static DateTime now = DateTime::UnixEpoch();
    DateTime::SetClock([] { return now; });
    DelayedTickTimer timer(10);
    std::string ticks;
    for (int i = 0; i < 5; ++i) {
        // Ten ticks a second need 100 ms each. The timer fires at 120 ms and counts anew from
        // there, so 180 is too early, 240 fires and 300 is too early again; a fixed grid would
        // fire at 300.
        now = now.AddMilliseconds(60);
        ticks += timer.Tick() ? 'x' : '-';
    }
    // The clock is global and has to be restored for other tests.
    DateTime::SetClock({});
    EXPECT_EQ(ticks, "-x-x-");
}

TEST(Promise, AWaitGroupSettlesAfterItsFirstThen) {
    Deferred<int, std::string> a, b;
    WaitGroup<std::string> group;
    group.Add(a);
    a.Resolve(1);
    // A settled promise ignores later results, so a's rejection does not reach the group.
    a.Reject("late");
    // The group stays open although its one member is resolved, which allows b to be added. It can
    // settle only once Then has been called.
    EXPECT_TRUE(group.Pending());

    group.Add(b);
    std::string error;
    group.Then([&](const auto& settled) { error += settled.Error(); });
    b.Reject("lost");
    EXPECT_EQ(error, "lost");

    WaitGroup<int> empty;
    // An empty group has nothing to wait for and resolves as soon as Then is called.
    empty.Then([](const IPromise&) {});
    EXPECT_TRUE(empty.Resolved());
}

TEST(Promise, ThreeRetriesAreFiveAttempts) {
    struct Runner : IRoutineHandler {
        // Steps the routine to its end at once, so pauses between attempts take no time and the
        // result can be read straight away.
        void StartRoutine(Routine routine) override {
            while (routine.Step()) {
            }
        }
    } runner;
    int attempts = 0;
    // Each attempt fails with its own number, so the final error tells how many were made.
    const Retriable::PromiseMakerWithoutHandler<int, int> fail = [&] {
        const auto attempt = std::make_shared<Deferred<int, int>>();
        attempt->Reject(++attempts);
        return attempt;
    };
    EXPECT_EQ((Retriable::Make<int, int>(fail, [](int) { return true; }).HandleAndReturn(runner)->Error()), 5);
    // The counter goes on from 5. A refusing predicate allows a single attempt, hence 6.
    EXPECT_EQ((Retriable::Make<int, int>(fail, [](int) { return false; }).HandleAndReturn(runner)->Error()), 6);
}

TEST(AsyncWrapper, BringsTheFailureBack) {
    AsyncWrapper<int> check([](int value) {
        if (value < 0) {
            throw ArgumentException("negative");
        }
    });
    // The callback may come from another thread, so the test waits on a future before it looks at
    // the result.
    std::promise<bool> failed;
    check.BeginInvoke(-1, [&] { failed.set_value(check.Error != nullptr); });
    EXPECT_TRUE(failed.get_future().get()) << "the callback sees the failure";
    EXPECT_THROW(check.EndInvoke(), ArgumentException);
    // EndInvoke throws the failure but keeps it in Error; the next successful call clears it.
    EXPECT_THROW(std::rethrow_exception(check.Error), ArgumentException);
    check.BeginInvoke(1);
    EXPECT_NO_THROW(check.EndInvoke());
    EXPECT_FALSE(check.Error);
}

} // namespace VORN::SchedulingTests
