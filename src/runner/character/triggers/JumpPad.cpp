/*
 * Subscribes the inherited jump to the trigger beside it, launching from the pad's own cell.
 */
#include "runner/character/triggers/JumpPad.h"

#include "runner/character/triggers/CharacterTrigger.h"

namespace VORN::Tarnox {

void JumpPad::OnCreate() {
    GetComponent<CharacterTrigger>()->OnCharacterEnter.Add(this, &JumpPad::ForceJump);
}

VORN_REFLECT(JumpPad, JumpCurve) {}

} // namespace VORN::Tarnox
