/*
 * Exposes the two roll handlers by name; it registers no fields.
 */
#include "runner/character/animation/CharacterCapsuleAnimations.h"

namespace VORN::Tarnox {

VORN_REFLECT(CharacterCapsuleAnimations, Component) {
    METHODS(Event_StartRoll, Event_FinishRoll);
}

} // namespace VORN::Tarnox
