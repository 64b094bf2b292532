#pragma once

#include "engine/scene/Component.h"
#include "foundation/signals/EventVariable.h"

namespace VORN::Tarnox {

class Block;
class EntityType;

enum class HorizontalImpactType { Unknown = -1, Left, CornerLeft, Frontal, CornerRight, Right };
enum class VerticalImpactType { Unknown = -1, Head, Center, Legs };

/// What was hit, and with which part of the runner. The route's edge has neither a block nor an entity type.
struct CollisionEventData {
    Ref<Tarnox::Block> Block;
    Ref<Tarnox::EntityType> EntityType;
    HorizontalImpactType HorizontalImpact = HorizontalImpactType::Left;
    VerticalImpactType VerticalImpact = VerticalImpactType::Head;
};

struct JumpEventData {
    bool IsUserTriggeredJump = false;
};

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
