/*
 * Builds the graph of the game's phases: first an object is bound to each phase except Default,
 * then the connections name an event, the state it leaves and the state it leads to. The same
 * event can leave several states for different targets, so its effect depends on where the machine
 * stands. A plain run goes MainMenu, EnterRun, Playing, Dead, EndRun and back to MainMenu, with
 * side loops for pauses, revives and the tutorial's rewind.
 */
#include "runner/flow/machine/CombinedStateMachine.h"

#include "runner/flow/machine/RunStateBeingMoved.h"
#include "runner/flow/machine/RunStateDead.h"
#include "runner/flow/machine/RunStateEmpty.h"
#include "runner/flow/machine/RunStateEndRun.h"
#include "runner/flow/machine/RunStateEnterRun.h"
#include "runner/flow/machine/RunStateInitialize.h"
#include "runner/flow/machine/RunStateMainMenu.h"
#include "runner/flow/machine/RunStatePauseCountdown.h"
#include "runner/flow/machine/RunStatePaused.h"
#include "runner/flow/machine/RunStatePlaying.h"
#include "runner/flow/machine/RunStateRevive.h"
#include "runner/flow/machine/RunStateReviveCountdown.h"

namespace VORN::Tarnox {

void CombinedStateMachine::AddStates() {
    using enum CombinedStateMachineState;
    AddState<RunStateInitialize>(Initialize);
    AddState<RunStateMainMenu>(MainMenu);
    AddState<RunStateEnterRun>(EnterRun);
    AddState<RunStatePlaying>(Playing);
    AddState<RunStateBeingMoved>(BeingMoved);
    AddState<RunStatePaused>(Paused);
    AddState<RunStatePauseCountdown>(PauseCountdown);
    AddState<RunStateDead>(Dead);
    // This phase runs no code of its own; it lasts until one of the three events connected from
    // ReviveAd below is raised.
    AddState<RunStateEmpty>(ReviveAd);
    AddState<RunStateReviveCountdown>(ReviveCountdown);
    // Shares its class with Paused, but needs its own entry for the way back: Paused goes on
    // through PauseCountdown to Playing, this one returns to ReviveCountdown.
    AddState<RunStatePaused>(PausedRevive);
    AddState<RunStateRevive>(Revive);
    AddState<RunStateEndRun>(EndRun);

    // Of one state's connections, the earlier wins a tie.
    const StateMachineEventContainer& on = *_eventContainer;
    AddConnection(on.Initialized, Initialize, MainMenu);
    AddConnection(on.PlayerStartedRun, MainMenu, EnterRun);
    AddConnection(on.GameStartedRun, EnterRun, Playing);
    AddConnection(on.StartBeingMoved, Playing, BeingMoved);
    // Listed before the two pauses, so a death and a pause request in the same frame lead to Dead.
    AddConnection(on.CharacterDied, Playing, Dead);
    AddConnection(on.PlayerPausedRun, Playing, Paused);
    AddConnection(on.PlayerGetCurrencyPause, Playing, Paused);
    AddConnection(on.EndBeingMoved, BeingMoved, Playing);
    AddConnection(on.PlayerStartedRevive, Dead, Revive);
    AddConnection(on.PlayerQuitRun, Dead, EndRun);
    AddConnection(on.PlayerStartedReviveAd, Dead, ReviveAd);
    // The offer can end in the frame in which its ad fails. It asks to quit only once, so that must not be lost.
    AddConnection(on.PlayerQuitRun, ReviveAd, EndRun);
    AddConnection(on.GameReviveAdWatchFailure, ReviveAd, Dead);
    AddConnection(on.GameReviveAdWatchSuccess, ReviveAd, ReviveCountdown);
    // The countdown raises this event itself at zero; from Dead the same event leads to Revive
    // without a countdown.
    AddConnection(on.PlayerStartedRevive, ReviveCountdown, Revive);
    AddConnection(on.PlayerPausedRun, ReviveCountdown, PausedRevive);
    AddConnection(on.PlayerUnpausedRun, PausedRevive, ReviveCountdown);
    AddConnection(on.PlayerQuitRun, PausedRevive, EndRun);
    AddConnection(on.PlayerUnpausedRun, Paused, PauseCountdown);
    AddConnection(on.PlayerQuitRun, Paused, EndRun);
    AddConnection(on.PlayerGetCurrencyUnpause, Paused, PauseCountdown);
    AddConnection(on.GameUnpaused, PauseCountdown, Playing);
    AddConnection(on.PlayerRevived, Revive, Playing);
    AddConnection(on.GamedEndedRun, EndRun, MainMenu);
}

// Lists the enumerators in the same order as the enum in the header; keep the two in step.
VORN_ENUM(CombinedStateMachineState, Default, Initialize, MainMenu, EnterRun, Playing, BeingMoved, PauseCountdown,
          Paused, Dead, Revive, ReviveCountdown, PausedRevive, ReviveAd, EndRun);
VORN_REFLECT(CombinedStateMachine, StateMachine<CombinedStateMachineState>) {}

} // namespace VORN::Tarnox
