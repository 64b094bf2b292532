#pragma once

#include "runner/world/entities/AutoDespawner.h"

namespace VORN {
class EventChannel;
}

namespace VORN::Tarnox {

/// Despawns some time after a channel was raised.
class EventDespawner final : public AutoDespawner {
public:
    /// Arms it for one raise.
    void Init();

private:
    VORN_REFLECTED;

    bool ShouldDespawn() const override { return _eventTriggered; }
    void HandleEvent();
    Routine TriggerLater();

    Ref<EventChannel> _eventChannel;
    float _delay = 0; ///< Seconds of game time.
    bool _eventTriggered = false;
};

} // namespace VORN::Tarnox
