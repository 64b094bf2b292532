/*
 * Keeps registered tickables in a list and calls OnTick on them from back to front in Update. The
 * cursor _unticked is shared with the methods that remove entries, so a tickable may register,
 * unregister or reset the scheduler from inside OnTick without upsetting the running pass.
 */
#include "foundation/ticking/TickableScheduler.h"

#include "foundation/logging/AppLegacyLoggers.h"
#include "platform/Application.h"

namespace VORN {

void TickableScheduler::SubclassInitialize() {
    Application::PauseChanged.Add(this, [this](bool paused) { IsPaused = paused; });
}

void TickableScheduler::Initialize() {
    _registeredTickables.clear();
    // Zero also ends a running pass, since the loop in Update tests it before each step.
    _unticked = 0;
    OnRegisteredTickablesChanged.Raise(nullptr);
}

void TickableScheduler::OnDestroy() {
    SceneSingleton::OnDestroy();
    Initialize();
}

void TickableScheduler::RegisterTickable(Ref<ITickable> tickable) {
    _registeredTickables.push_back(tickable);
    OnRegisteredTickablesChanged.Raise(tickable);
}

void TickableScheduler::UnregisterTickable(Ref<ITickable> tickable) {
    const auto found = std::ranges::find(_registeredTickables, tickable.Identity(), &Ref<ITickable>::Identity);
    if (found != _registeredTickables.end()) {
        // Removing an entry in front of the cursor moves those still to be ticked down by one.
        // With A, B, C and _unticked at 2 while C ticks, removing A leaves 1, so B at its new
        // index 0 is next; removing C leaves 2.
        _unticked -= found - _registeredTickables.begin() < _unticked ? 1 : 0;
        _registeredTickables.erase(found);
    } else {
        AppLegacyLoggers::Instance().Utilities.WarningFormat(
            "{0}.UnregisterTickable() Fail. This not previously registered, tickable={1}.",
            TypeOf<TickableScheduler>().FullName, fmt::format("{}", tickable.Identity()));
    }
    OnRegisteredTickablesChanged.Raise(tickable);
}

bool TickableScheduler::HasRegisteredTickable(const ITickable* tickable) const {
    return std::ranges::count(_registeredTickables, tickable, &Ref<ITickable>::Get) > 0;
}

void TickableScheduler::Update() {
    std::erase(_registeredTickables, nullptr);
    // Takes the time scale out again: 0.01 s at scale 0.5 gives 0.02 s. Scale 0 must not reach the
    // division.
    const float whilePlaying = Time::TimeScale != 0 ? Time::DeltaTime() / Time::TimeScale : 0;
    for (_unticked = std::ssize(_registeredTickables); _unticked > 0;) {
        if (ITickable* tickable = _registeredTickables[--_unticked]) {
            tickable->OnTick(Application::IsFocused(), IsPaused, Time::DeltaTime(), Time::UnscaledDeltaTime(),
                             whilePlaying);
        }
    }
}

VORN_REFLECT(TickableScheduler, SceneSingleton<TickableScheduler>) {}

} // namespace VORN
