#pragma once

#include "engine/scene/Component.h"
#include "foundation/signals/EventVariable.h"
#include "runner/world/CollisionEventData.h"
#include "runner/world/JumpEventData.h"

namespace VORN::Tarnox {

using CollisionEvent = EngineEvent<CollisionEventData>;
using JumpEvent = EngineEvent<JumpEventData>;

/// What the motor tells the rest of the runner.
class CharacterMotorEvents final : public Component {
public:
    EngineEvent<> OnLand;
    JumpEvent OnJumpStarted;
    EngineEvent<> OnRollStarted;
    EngineEvent<> OnRollFinished;
    EngineEvent<> OnFallStarted;
    IntEvent OnLaneChangeStarted;       ///< With the lane offset asked for; also for a reversal.
    EngineEvent<> OnLaneChangeFinished; ///< Also whenever the motor starts.
    EngineEvent<> OnDiveStarted;
    EngineEvent<> OnTeleportingStarted;
    EngineEvent<> OnTeleportingFinished;
    EngineEvent<> OnFlightStarted;
    EngineEvent<> OnFlightFinished;

    CollisionEvent OnLaneChangeFrontalImpact; ///< A corner, clipped while changing lane.
    CollisionEvent OnFrontalImpact;
    CollisionEvent OnLowerImpact;
    CollisionEvent OnUpperImpact;
    CollisionEvent OnSideImpact;
};

} // namespace VORN::Tarnox
