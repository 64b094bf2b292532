/*
 * Holds the components that await `Start`, those to tick and the running routines. A component
 * that has not started waits in `unstarted` until RunStarts moves it to the tick lists; once
 * started, it goes there directly when enabled again. Callbacks may change these lists while they
 * are walked, so removal only blanks an entry, and the gaps close at the end of a run.
 */
#include "engine/scene/ComponentScheduler.h"

#include "core/EngineLog.h"

#include <algorithm>
#include <deque>

namespace VORN {
namespace {

struct HostedRoutine {
    Ref<Component> host; ///< Cleared to stop it; the routine itself is dropped only when it cannot be running.
    RoutineId id;
    Routine routine;
};

std::vector<Ref<Component>> unstarted;
// Raw pointers, so a component must be removed before it ends.
std::array<std::vector<Component*>, 2> ticking; ///< A removed component leaves a null until the next run.
std::deque<HostedRoutine> routines;
RoutineId lastRoutineId = 0;

} // namespace

void ComponentScheduler::Add(Component& component) {
    if (component._started)
        AddTicks(component);
    else
        unstarted.emplace_back(&component);
}

void ComponentScheduler::AddTicks(Component& component) {
    for (const Tick tick : {Update, LateUpdate}) {
        // A held slot is kept, so adding twice does not tick twice.
        if (!component._ticks[tick] || component._tickSlots[tick] >= 0)
            continue;
        component._tickSlots[tick] = static_cast<int>(ticking[tick].size());
        ticking[tick].push_back(&component);
    }
}

void ComponentScheduler::Remove(Component& component) {
    Remove(component, Update);
    Remove(component, LateUpdate);
}

void ComponentScheduler::Remove(Component& component, Tick tick) {
    // Erasing here would shift the entries behind it, and with them the slots that other
    // components remember and the index of a run in progress.
    if (const int slot = std::exchange(component._tickSlots[tick], -1); slot >= 0)
        ticking[tick][slot] = nullptr;
}

void ComponentScheduler::RunStarts() {
    // The size is read anew each time, so a component that a `Start` enables is started in this
    // same pass.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        // One disabled and enabled again before its start is listed twice; the flag lets only the
        // first entry through.
        if (!component || !component->_running || std::exchange(component->_started, true))
            continue;
        AddTicks(*component);
        Guarded([&] { component->Start(); });
    }
    unstarted.clear();
}

void ComponentScheduler::Run(Tick tick) {
    // One that is enabled during the run waits for the next frame, so none is ticked twice.
    std::vector<Component*>& list = ticking[tick];
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i])
            Guarded([&] { tick == Update ? component->Update() : component->LateUpdate(); });
    }
    if (std::erase(list, nullptr) == 0)
        return;
    // Closing up moves entries forward: with slot 1 of 0, 1, 2 empty, the component at 2 now sits
    // at 1 and must remember that.
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->_tickSlots[tick] = static_cast<int>(i);
}

RoutineId ComponentScheduler::StartRoutine(Component& host, Routine routine) {
    host._hasRoutines = true;
    // A deque keeps this reference valid when the first step starts further routines.
    HostedRoutine& hosted = routines.emplace_back(HostedRoutine{&host, ++lastRoutineId, std::move(routine)});
    Guarded([&] { hosted.routine.Step(); });
    return hosted.id;
}

void ComponentScheduler::StopRoutines(Component& host, RoutineId id) {
    if (!host._hasRoutines)
        return;
    // Stopping a single routine leaves the flag set even if it was the last; that costs a needless
    // search later, while a flag cleared too early would leave routines running.
    host._hasRoutines = id != 0;
    for (HostedRoutine& hosted : routines) {
        if (hosted.host == &host && (id == 0 || hosted.id == id))
            hosted.host = nullptr;
    }
}

void ComponentScheduler::RunRoutines(bool atEndOfFrame) {
    // Routines started during this loop have already taken their first step, so the fixed count
    // leaves them for the next run.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        HostedRoutine& hosted = routines[i];
        Guarded([&] {
            if (hosted.host && hosted.routine.IsReady(atEndOfFrame))
                hosted.routine.Step();
        });
    }
    // Dropped one by one before the list closes up, since a routine's locals may start or stop others.
    for (size_t i = 0; i < routines.size(); ++i) {
        if (!routines[i].host || routines[i].routine.IsDone())
            routines[i].routine = Routine();
    }
    std::erase_if(routines, [](const HostedRoutine& hosted) { return hosted.routine.IsDone(); });
}

bool ComponentScheduler::IsNextFrameAwaited() {
    return !unstarted.empty() || std::ranges::any_of(routines, [](const HostedRoutine& hosted) {
        return hosted.host && hosted.routine.WaitsForFrame();
    });
}

} // namespace VORN
