/*
 * Registers the fields of the shared run values by name, so they can be set from data.
 */
#include "runner/flow/machine/StateMachineVariablesContainer.h"

namespace VORN::Tarnox {

VORN_REFLECT(StateMachineVariablesContainer, Component) {
    FIELDS(PauseCountdown, RunPaused, CountdownActive, IsInPlayState, ActivePowerups, JetpackCoinSpawner,
           AnalyticsHelper, MissionTargetHelper);
}

} // namespace VORN::Tarnox
