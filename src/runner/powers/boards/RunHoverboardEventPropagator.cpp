#include "runner/powers/boards/RunHoverboardEventPropagator.h"

#include "core/Reflect.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/character/graphics/CharacterPropsController.h"
#include "runner/character/motor/CharacterMotor.h"

namespace VORN::Tarnox {

Ref<RunHoverboardEventPropagator> RunHoverboardEventPropagator::Of(const CharacterInfo& character) {
    const Ref<SceneObject> board = character.Graphics()->PropsController()->CurrentHoverboard();
    return board ? board->GetComponentInChildren<RunHoverboardEventPropagator>() : nullptr;
}

void RunHoverboardEventPropagator::PlayJump(const CharacterInfo& character) {
    const CharacterMotor& motor = *character.Motor();
    if (const auto board = Of(character))
        motor.Grounded() || !motor.IsAirJumping() ? board->Jump() : board->DoubleJump();
}

VORN_REFLECT(RunHoverboardEventPropagator, Component) {
    FIELDS(_laneChangedStarted, _laneChangedFinished, _startGlide, _endGlide, _doubleJump, _jump, _land);
}

} // namespace VORN::Tarnox
