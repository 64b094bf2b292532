#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/EngineEvent.h"

namespace VORN::Tarnox {

class CharacterMotor;

using CharacterTriggerEvent = EngineEvent<Ref<CharacterMotor>>;

/// Tells a piece of the route that the runner is passing.
class TriggerBase : public Component {
public:
    CharacterTriggerEvent OnCharacterEnter;
    CharacterTriggerEvent OnCharacterExit;
};

} // namespace VORN::Tarnox
