/*
 * Counts the raises of the channels that drive the run's transitions, so that the state machine
 * can poll them once a frame. Listeners added in `OnCreate` do the counting, `HasTriggered` reads
 * the counts, and the resets clear them after a switch.
 */
#include "runner/flow/machine/StateMachineEventContainer.h"

namespace VORN::Tarnox {

void StateMachineEventContainer::OnCreate() {
    // The listener keeps a reference into the map. That is sound because an `unordered_map` does
    // not move its elements when it grows; erasing an entry would leave the reference dangling.
    for (const Ref<EventChannel>& channel :
         {PlayerStartedRun, GameStartedRun, CharacterDied, PlayerStartedRevive, PlayerStartedReviveAd,
          GameReviveAdWatchSuccess, GameReviveAdWatchFailure, PlayerRevived, GameUnpaused, PlayerPausedRun,
          PlayerUnpausedRun, GamedEndedRun, PlayerQuitRun, Initialized, StartBeingMoved, EndBeingMoved,
          PlayerGetCurrencyPause, PlayerGetCurrencyUnpause})
        channel->AddListener(this, [&count = _triggeredCount[channel]] { ++count; });
}

bool StateMachineEventContainer::HasTriggered(const EventChannel* channel) const {
    const auto found = _triggeredCount.find(channel);
    return found != _triggeredCount.end() && found->second > 0;
}

void StateMachineEventContainer::Reset(const EventChannel* channel) {
    // Clears the whole count instead of taking one off: three raises before a switch cause one
    // transition, not three.
    _triggeredCount[channel] = 0;
}

void StateMachineEventContainer::ResetAll() {
    // Sets the counts to zero but keeps the entries, which the listeners still refer to.
    for (auto& [channel, count] : _triggeredCount)
        count = 0;
}

VORN_REFLECT(StateMachineEventContainer, Component) {
    FIELDS(PlayerStartedRun, GameStartedRun, CharacterDied, PlayerStartedRevive, PlayerStartedReviveAd,
           GameReviveAdWatchSuccess, GameReviveAdWatchFailure, GameCountdownStarted, PlayerRevived, GameUnpaused,
           PlayerPausedRun, PlayerUnpausedRun, GamedEndedRun, PlayerQuitRun, Initialized, StartBeingMoved,
           EndBeingMoved, PlayerGetCurrencyPause, PlayerGetCurrencyUnpause, InitializationFinishedEvent,
           RunPlayStateEntered);
}

} // namespace VORN::Tarnox
