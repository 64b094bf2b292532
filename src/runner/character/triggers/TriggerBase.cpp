/*
 * Registers the common trigger base as abstract and exposes both of its events to reflection.
 */
#include "runner/character/triggers/TriggerBase.h"

#include "runner/character/motor/CharacterMotor.h"

namespace VORN::Tarnox {

VORN_REFLECT(TriggerBase, Component) {
    type.Abstract();
    FIELDS(OnCharacterEnter, OnCharacterExit);
}

} // namespace VORN::Tarnox
