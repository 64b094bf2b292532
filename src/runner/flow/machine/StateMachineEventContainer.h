#pragma once

#include "foundation/signals/EventChannel.h"

#include <unordered_map>

namespace VORN::Tarnox {

/// The channels of the run state machine, on its object. It remembers each raise until the machine has used it, so a
/// raise that the current state does not care about takes effect in the first state that does.
class StateMachineEventContainer : public Component {
public:
    bool HasTriggered(const EventChannel* channel) const;
    void Reset(const EventChannel* channel);
    /// Forgets the raises of each connection's channel.
    template <class Connections>
    void ResetFrom(Connections&& connections) {
        for (const auto& connection : connections)
            Reset(connection.Channel);
    }
    void ResetAll();

    Ref<EventChannel> PlayerStartedRun;
    Ref<EventChannel> GameStartedRun;
    Ref<EventChannel> CharacterDied;
    Ref<EventChannel> PlayerStartedRevive;
    Ref<EventChannel> PlayerStartedReviveAd;
    Ref<EventChannel> GameReviveAdWatchSuccess;
    Ref<EventChannel> GameReviveAdWatchFailure;
    Ref<EventChannel> PlayerRevived;
    Ref<EventChannel> GameUnpaused;
    Ref<EventChannel> PlayerPausedRun;
    Ref<EventChannel> PlayerUnpausedRun;
    Ref<EventChannel> GamedEndedRun;
    Ref<EventChannel> PlayerQuitRun;
    Ref<EventChannel> Initialized;
    Ref<EventChannel> StartBeingMoved;
    Ref<EventChannel> EndBeingMoved;
    Ref<EventChannel> PlayerGetCurrencyPause;
    Ref<EventChannel> PlayerGetCurrencyUnpause;

    // Only raised by states; not counted.
    Ref<EventChannel> GameCountdownStarted;
    Ref<EventChannel> InitializationFinishedEvent; ///< Must be the same channel as `Initialized`.
    Ref<EventChannel> RunPlayStateEntered;

private:
    void OnCreate() override;

    std::unordered_map<const EventChannel*, int> _triggeredCount;
};

} // namespace VORN::Tarnox
