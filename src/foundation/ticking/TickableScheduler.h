#pragma once

#include "core/Event.h"
#include "foundation/singletons/SceneSingleton.h"
#include "foundation/ticking/ITickable.h"

namespace VORN {

using TickableEvent = Event<Ref<ITickable>>;

/// Ticks each registration once a frame, the newest first; one made during a pass waits for the next.
/// Enabling the scheduler drops all registrations.
class TickableScheduler final : public SceneSingleton<TickableScheduler> {
public:
    /// Drops all registrations.
    void Initialize();
    void RegisterTickable(Ref<ITickable> tickable);
    void UnregisterTickable(Ref<ITickable> tickable);
    bool HasRegisteredTickable(const ITickable* tickable) const;
    int RegisteredTickablesCount() const { return static_cast<int>(_registeredTickables.size()); }

    bool IsPaused = false;
    /// With the one that came or went; null when all were dropped.
    TickableEvent OnRegisteredTickablesChanged;

private:
    void SubclassInitialize() override;
    void OnEnable() override { Initialize(); }
    void OnDestroy() override;
    void Update() override;

    std::vector<Ref<ITickable>> _registeredTickables;
    /// How many entries, from the front, the running pass has yet to tick.
    std::ptrdiff_t _unticked = 0;
};

} // namespace VORN
