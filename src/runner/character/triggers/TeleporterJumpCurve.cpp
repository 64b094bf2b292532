/*
 * Exposes the speed condition to reflection, on top of the jump curve's own registration.
 */
#include "runner/character/triggers/TeleporterJumpCurve.h"

namespace VORN::Tarnox {

VORN_REFLECT(TeleporterJumpCurve, JumpCurve) {
    FIELD(_characterSpeedCondition);
}

} // namespace VORN::Tarnox
