#pragma once

#include "engine/scene/Component.h"
#include "foundation/signals/BoolVariable.h"
#include "foundation/signals/IntVariable.h"

namespace VORN::Tarnox {

class ActivePowerups;
class AnalyticsHelper;
class JetpackCoinSpawner;
class MissionTargetHelper;

/// The shared values that the run's states read and write, on the state machine's object.
class StateMachineVariablesContainer : public Component {
public:
    Ref<IntVariable> PauseCountdown; ///< The number that a countdown shows.
    Ref<BoolVariable> RunPaused;
    Ref<BoolVariable> CountdownActive;
    Ref<BoolVariable> IsInPlayState;
    Ref<Tarnox::ActivePowerups> ActivePowerups;
    Ref<Tarnox::JetpackCoinSpawner> JetpackCoinSpawner;
    Ref<Tarnox::AnalyticsHelper> AnalyticsHelper;
    Ref<Tarnox::MissionTargetHelper> MissionTargetHelper;
};

} // namespace VORN::Tarnox
