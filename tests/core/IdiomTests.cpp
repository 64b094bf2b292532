/*
 * Pins down the behaviour of the core types that other code builds on: reflection, weak
 * references, events, logging, the ordered map, tasks, routines and maths. Small types declared
 * between the tests are registered for reflection or serve as listeners and task owners. Time
 * moves only through RunFrame in the task tests, so delays and worker results arrive at known
 * points. The event tests also use real threads, and join them before they count calls.
 */
#include "core/EngineLog.h"
#include "core/Event.h"
#include "core/Math.h"
#include "core/OrderedMap.h"
#include "core/Reflect.h"
#include "core/Routine.h"
#include "core/Time.h"
#include "support/StderrCapture.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace VORN::Idioms {

using testing::ElementsAre;

enum class Side { None = 0, Left = 1, Right = 2 };
// Makes the values combinable, so 3 is written as both names rather than as a number.
VORN_FLAGS(Side, None, Left, Right);

template <class T>
struct Boxed {
    T Value{};
    // A static Describe serves a template, where each instantiation such as Boxed<int> describes
    // its own fields.
    static void Describe(TypeBuilder<Boxed>& type) { FIELD(Value); }
};

struct IRinger {
    virtual ~IRinger() = default;
    int Rings = 0;
    void Ring(int times) { Rings += times; }
};
VORN_REFLECT(IRinger) {
    METHOD(Ring);
}

struct Vehicle {
    virtual ~Vehicle() = default;
    std::string Id = "cart";
};
VORN_REFLECT(Vehicle) {
    FIELD(Id);
}

// IRinger is the second base, so its part does not start where the Tram does. Reflection has to
// shift the address when it goes from one to the other.
class Tram : public Vehicle, public IRinger {
public:
    OrderedMap<std::string, Shared<Boxed<int>>> Stops;
    int Seats() const { return _seats; }

private:
    // Lets the description below reach the private _seats.
    VORN_REFLECTED;
    int _seats = 0;
};
VORN_REFLECT(Tram, Vehicle, IRinger) {
    FIELDS(Stops, _seats);
}

TEST(TypeRegistry, ReachesFieldsAndMethodsThroughTheDynamicType) {
    const Type& type = *TypeRegistry::Find("Tram");
    EXPECT_EQ(type.FullName, "VORN.Idioms.Tram");
    std::vector<std::string_view> names;
    for (const Field& field : type.Fields)
        names.push_back(field.Name);
    // Fields of the base come before the type's own. Rings is absent because the description of
    // IRinger lists only a method.
    EXPECT_THAT(names, ElementsAre("Id", "Stops", "_seats"));

    const auto tram = std::static_pointer_cast<Tram>(type.Create());
    // Starts from the IRinger part and must come back with the whole Tram, both its type and its
    // address.
    const Instance instance = TypeOf<IRinger>().MostDerived(static_cast<IRinger*>(tram.get()));
    // The raw writes and calls below are valid only for a Tram, so a wrong type has to stop the
    // test here.
    ASSERT_EQ(instance.ValueType, &type);
    *static_cast<int*>(type.FindField("_seats")->Address(instance.Address)) = 40;
    const int times = 3;
    // Ring is given the address of the Tram but runs on its IRinger part; a call without that
    // shift would not leave Rings at 3. Arguments are passed by address.
    type.FindMethod("Ring")->Invoke(instance.Address, &times);
    EXPECT_EQ(tram->Seats(), 40);
    EXPECT_EQ(tram->Rings, 3);

    // The first step goes from the map to its shared pointer, the second to the Boxed<int> that it
    // points to.
    const Type& boxed = *type.FindField("Stops")->ValueType->Element->Element;
    EXPECT_EQ(boxed.GenericDefinition, "VORN.Idioms.Boxed");
    EXPECT_TRUE(boxed.FindField("Value")->ValueType->Is<int>());
}

namespace Uptown {
struct Carriage {};
VORN_REFLECT(Carriage) {}
} // namespace Uptown
namespace Downtown {
// Shares its short name with the other Carriage, so only the full name or the C++ type tells them
// apart.
struct Carriage {};
VORN_REFLECT(Carriage) {}
} // namespace Downtown

struct Lamp {};
VORN_REFLECT(Lamp) {
    // Names from text that is gone once the description has run.
    type.Name(std::string("VORN.Idioms.Street.") + "Lamp").Module(std::string("Lighting"));
}

TEST(TypeRegistry, FindsByEitherNameAndRefusesAShortNameThatTwoShare) {
    const Type* lamp = TypeRegistry::Find("Lamp");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp, &TypeOf<Lamp>());
    EXPECT_EQ(TypeRegistry::Find("VORN.Idioms.Street.Lamp"), lamp);
    EXPECT_EQ(lamp->Module, "Lighting");
    EXPECT_EQ(lamp->DisplayName(), "Lamp");
    EXPECT_EQ(TypeRegistry::Find(typeid(Lamp)), lamp);
    // The name given in the description replaces the one made from the namespace, which no longer
    // finds the type.
    EXPECT_EQ(TypeRegistry::Find("VORN.Idioms.Lamp"), nullptr);

    const Type* uptown = TypeRegistry::Find("VORN.Idioms.Uptown.Carriage");
    ASSERT_TRUE(uptown);
    EXPECT_EQ(uptown, TypeRegistry::Find(typeid(Uptown::Carriage)));
    EXPECT_NE(uptown, TypeRegistry::Find("VORN.Idioms.Downtown.Carriage"));
    EXPECT_EQ(uptown->Module, "VORN.Idioms.Uptown");
    // A short name that two types share throws instead of picking one, while an unknown name or an
    // unregistered type gives null.
    EXPECT_THROW(TypeRegistry::Find("Carriage"), ArgumentException);
    EXPECT_EQ(TypeRegistry::Find("Wagon"), nullptr);
    EXPECT_EQ(TypeRegistry::Find(typeid(long double)), nullptr);
}

TEST(TypeRegistry, FlagsAndUnnamedNumbersSurviveAsText) {
    EXPECT_EQ(EnumName(static_cast<Side>(3)), "Left, Right");
    // 9 is 8 + 1, and 8 has no name, so the whole value is written as a number rather than as part
    // of a list.
    EXPECT_EQ(EnumName(static_cast<Side>(9)), "9");
    EXPECT_EQ(TryParseEnum<Side>("left, RIGHT", true), static_cast<Side>(3));
    EXPECT_EQ(TryParseEnum<Side>("9"), static_cast<Side>(9));
    // Case matters unless the second argument says otherwise.
    EXPECT_FALSE(TryParseEnum<Side>("left"));
}

struct Ear : Trackable {
    std::vector<int> Heard;
    void Hear(int value) { Heard.push_back(value); }
};

TEST(Ref, ReadsAsNullEvenAfterItsSlotIsReused) {
    auto ear = std::make_unique<Ear>();
    const Ref<Ear> handle = ear.get();
    EXPECT_EQ(handle, ear.get());
    // Ends the first Ear before the next one is made, so the new object may take over its slot.
    // The old handle must stay null and not turn to the new Ear.
    ear = nullptr;
    Ear next;
    const Ref<Ear> nextHandle = &next;
    EXPECT_FALSE(handle);
    EXPECT_TRUE(nextHandle);
    EXPECT_THROW(handle->Hear(1), NullReferenceException);
    // An empty Shared throws on use too, where a plain null pointer would be undefined behaviour.
    EXPECT_THROW(Shared<Ear>()->Hear(1), NullReferenceException);
}

TEST(Event, RaisesOverASnapshotAndRemovesTheLastMatch) {
    Event<int> event;
    Ear twice, late;
    // During Raise(1) this removes one of the two Hear listeners and adds another, yet that raise
    // still calls both old ones and not the new one. Raise(2) then sees one of each, which gives
    // 1, 1, 2 and 2.
    event.Add([&](int value) {
        if (value != 1)
            return;
        event.Remove(&twice, &Ear::Hear);
        event.Add(&late, &Ear::Hear);
    });
    event.Add(&twice, &Ear::Hear);
    event.Add(&twice, &Ear::Hear);
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(twice.Heard, ElementsAre(1, 1, 2));
    EXPECT_THAT(late.Heard, ElementsAre(2));
}

TEST(Event, ListenerLapsesWithItsTargetEvenDuringARaise) {
    Event<int> event;
    auto ear = std::make_unique<Ear>();
    int calls = 0;
    // Destroys the target of both listeners while the raise is under way. The second is then
    // skipped, although it was in the list when the raise began.
    event.Add(ear.get(), [&] { ear = nullptr; });
    event.Add(ear.get(), [&] { ++calls; });
    event.Raise(1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(event.HasListeners());
}

TEST(Event, AddsAndRemovesFromManyThreadsAreNeverLost) {
    Event<int> event;
    constexpr int Threads = 4, Each = 300;
    std::atomic<int> heard = 0;
    // Lambdas cannot be compared, so the delegates are kept and the same ones are passed to Add
    // and later to Remove.
    std::vector<std::vector<Delegate<int>>> added(Threads);
    for (auto& listeners : added)
        for (int i = 0; i < Each; ++i)
            listeners.emplace_back([&heard](int) { ++heard; });
    const auto onEveryThread = [&](auto work) {
        std::vector<std::thread> threads;
        for (int thread = 0; thread < Threads; ++thread)
            threads.emplace_back([&, thread] {
                for (const Delegate<int>& listener : added[thread])
                    work(listener);
            });
        for (std::thread& thread : threads)
            thread.join();
    };
    onEveryThread([&](const Delegate<int>& listener) { event.Add(listener); });
    event.Raise(0);
    // The threads have been joined, so one raise must reach 4 * 300 = 1200 listeners; a lost Add
    // would lower the count.
    EXPECT_EQ(heard, Threads * Each);
    onEveryThread([&](const Delegate<int>& listener) { event.Remove(listener); });
    EXPECT_FALSE(event.HasListeners());
}

TEST(Event, AWorkersChangesDuringMainThreadRaisesAreKeptAndSeenWhole) {
    Event<> event;
    constexpr int Each = 2000;
    std::atomic<int> heard = 0;
    std::atomic<bool> done = false;
    std::vector<Delegate<>> added;
    for (int i = 0; i < Each; ++i)
        added.emplace_back([&heard] { ++heard; });
    std::thread worker([&] {
        for (const Delegate<>& listener : added)
            event.Add(listener);
        // Takes out the even indexes, which leaves 1000 of the 2000 listeners.
        for (int i = 0; i < Each; i += 2)
            event.Remove(added[i]);
        done = true;
    });
    // The main thread raises and edits its own listener in place while the worker swaps whole lists in.
    const Delegate<> own([] {});
    while (!done) {
        event.Raise();
        event.Add(own);
        event.Remove(own);
    }
    worker.join();
    // Raises during the loop counted a varying number of calls, so the count starts again for one
    // final raise. The main thread's own listener adds nothing to it.
    heard = 0;
    event.Raise();
    EXPECT_EQ(heard, Each / 2);
}

TEST(EngineLog, LinesCarryAStackTraceUnlessTheirTypeIsToldNotTo) {
    // Counts the lines that one message writes to stderr: one for the message alone, more when a
    // stack trace follows.
    const auto linesOf = [](LogType type) {
        StderrCapture captured;
        EngineLog::Write(type, "line");
        const std::string text = captured.Text();
        return std::count(text.begin(), text.end(), '\n');
    };
    for (const LogType type : {LogType::Info, LogType::Warning, LogType::Error, LogType::Exception})
        EXPECT_GT(linesOf(type), 1) << static_cast<int>(type);
    EngineLog::SetStackTrace(LogType::Info, false);
    EXPECT_EQ(linesOf(LogType::Info), 1);
    EXPECT_GT(linesOf(LogType::Warning), 1);
    // The setting belongs to the whole process, so it is put back for later tests.
    EngineLog::SetStackTrace(LogType::Info, true);
}

TEST(OrderedMap, KeepsInsertionOrderPastItsLinearSize) {
    OrderedMap<int, int> map;
    // Keys go in from 40 down to 1, so insertion order cannot be mistaken for sorted order.
    for (int key = 40; key > 0; --key)
        map[key] = key;
    // Writing to a key that exists changes its value and keeps its place at the front.
    map[40] = -1;
    EXPECT_TRUE(map.erase(39));
    EXPECT_EQ(*map.begin(), std::pair(40, -1));
    EXPECT_EQ(map.begin()[1].first, 38);
    // Erasing 39 moves the later entries up by one, so key 1 goes from index 39 to 38 and must
    // still be found.
    EXPECT_EQ(map.at(1), 1);
    EXPECT_FALSE(map.contains(39));
}

void RunFrame(float seconds = 0.05f) {
    // The order matters: time moves first so that due delays end, then workers finish, then the
    // main thread runs what they posted. A worker's result is thus taken up in the same frame.
    Time::Advance(seconds);
    Workers::WaitUntilIdle();
    MainThread::Drain();
}

struct Fetcher : std::enable_shared_from_this<Fetcher> {
    int Base = 40;
    Task<int> Fetch() {
        const int two = co_await RunOnWorker([] { return 2; });
        // Reads Base after the wait, so the object must still exist when the coroutine resumes.
        co_return Base + two;
    }
};

TEST(Task, KeepsItsOwnerUntilItEnds) {
    auto fetcher = New<Fetcher>();
    const std::weak_ptr<Fetcher> watch = fetcher;
    const Task<int> task = fetcher->Fetch();
    fetcher = nullptr;
    EXPECT_FALSE(watch.expired());
    RunFrame();
    EXPECT_EQ(task.Result(), 42);
    // The finished task is still held here, yet it has let go of its owner.
    EXPECT_TRUE(watch.expired());
}

// Takes the message by value because the coroutine reads it after the wait, when a caller's
// temporary string would be gone.
Task<> FailAfter(double seconds, std::string message) {
    co_await Delay(seconds);
    throw IOException(message);
}

TEST(Task, WhenAllWaitsForAllAndOnlyUnobservedFailuresAreLogged) {
    const int before = EngineLog::UnhandledCount();
    const Task<> all = WhenAll({FailAfter(2, "first"), FailAfter(1, "second")});
    RunFrame(1.5f);
    // At 1.5 seconds the second task has failed, but the first runs until 2, so the whole is not
    // done.
    EXPECT_FALSE(all.IsCompleted());
    RunFrame(1);
    // The error reported is the first in list order, though the other failed earlier. Neither is
    // logged, since WhenAll observed both.
    EXPECT_EQ(ExceptionMessage(all.Error()), "first");
    EXPECT_EQ(EngineLog::UnhandledCount(), before);

    FailAfter(0, "nobody waits");
    RunFrame();
    EXPECT_EQ(EngineLog::UnhandledCount(), before + 1);
}

TEST(Task, CancelledWaiterGivesUpItsPlaceInASemaphore) {
    AsyncSemaphore semaphore(1);
    const CancellationSource outer;
    const auto linked = CancellationSource::Linked({outer.Token()});
    // The cancellation has to pass from the outer source through the linked one to reach the
    // waiter.
    outer.CancelAfter(1);
    semaphore.Wait();
    const Task<> cancelled = semaphore.Wait(linked.Token()), served = semaphore.Wait();
    RunFrame(1);
    EXPECT_TRUE(cancelled.IsCanceled());
    // The slot goes straight to the next live waiter without a frame, so the count stays at 0.
    semaphore.Release();
    EXPECT_TRUE(served.IsSucceeded());
    EXPECT_EQ(semaphore.CurrentCount(), 0);
}

Routine Throwing() {
    co_await NextFrame{};
    throw IOException("broken");
}

Routine Outer() {
    co_await Throwing();
}

TEST(Routine, ReportsItsEndAfterAnError) {
    Routine job = Outer();
    // The first step stops at NextFrame inside the inner routine. The second throws through the
    // outer one, and the third reports the end instead of throwing again.
    EXPECT_TRUE(job.Step());
    EXPECT_THROW(job.Step(), IOException);
    EXPECT_FALSE(job.Step());
}

TEST(Math, RotationsAreLeftHandedAndRoundingIsToEven) {
    EXPECT_NEAR((FromEuler({0, 90, 0}) * Axis::Forward).x, 1, 1e-5);
    EXPECT_NEAR((FromEuler({90, 0, 0}) * Axis::Forward).y, -1, 1e-5);
    // 250 degrees comes back as 250, not as the equal angle -110.
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 250, 40})), Vec3(20, 250, 40)), 1e-2);
    EXPECT_NEAR(ToEuler(LookRotation(Axis::Right)).y, 90, 1e-3);
    // A half goes to the even neighbour: 2.5 gives 2 and -3.5 gives -4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    // Too large a value is held at the limit, since a plain cast out of range is undefined in C++.
    EXPECT_EQ(RoundToInt(1e30), INT32_MAX);
}

} // namespace VORN::Idioms
