/*
 * Finds the propagator on a character's current board and manages the life of that board's
 * teleport effect. Initialize makes the effect from the template, PauseEffects and StartEffects
 * unhook and hook up that same instance, and CleanupTeleportVFX destroys it. A null _teleportVFX
 * means that there is none, and these calls then leave it alone.
 */
#include "runner/powers/boards/RunHoverboardEventPropagator.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/character/graphics/CharacterPropsController.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/powers/boards/TeleportEffectController.h"

namespace VORN::Tarnox {

Ref<RunHoverboardEventPropagator> RunHoverboardEventPropagator::Of(const CharacterInfo& character) {
    const Ref<SceneObject> board = character.Graphics()->PropsController()->CurrentHoverboard();
    return board ? board->GetComponentInChildren<RunHoverboardEventPropagator>() : nullptr;
}

void RunHoverboardEventPropagator::PlayJump(const CharacterInfo& character) {
    const CharacterMotor& motor = *character.Motor();
    // Only a jump that is both off the ground and an air jump counts as a double jump.
    if (const auto board = Of(character))
        motor.Grounded() || !motor.IsAirJumping() ? board->Jump() : board->DoubleJump();
}

void RunHoverboardEventPropagator::Initialize(CharacterInfo& character) {
    // Removes an earlier effect, so that repeated calls do not leave two.
    CleanupTeleportVFX();
    if (!_teleportVFXTemplate)
        return;
    _teleportVFX = Instantiate(_teleportVFXTemplate);
    _teleportVFX->Initialize(character);
}

void RunHoverboardEventPropagator::CleanupTeleportVFX() {
    if (!_teleportVFX)
        return;
    // Cleared first, so a call made during the cleanup finds nothing to destroy twice.
    const Ref<TeleportEffectController> effect = std::exchange(_teleportVFX, nullptr);
    effect->Cleanup();
    Destroy(&effect->Owner());
}

void RunHoverboardEventPropagator::StartEffects(CharacterInfo& character) {
    if (_teleportVFX)
        _teleportVFX->Initialize(character);
}

void RunHoverboardEventPropagator::PauseEffects() {
    if (_teleportVFX)
        _teleportVFX->Cleanup();
}

VORN_REFLECT(RunHoverboardEventPropagator, Component) {
    FIELDS(_animator, _laneChangedStarted, _laneChangedFinished, _startGlide, _endGlide, _doubleJump, _jump, _land,
           _teleportVFXTemplate);
}

} // namespace VORN::Tarnox
