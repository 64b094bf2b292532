#include "runner/character/triggers/TeleporterJumpCurve.h"
#include "foundation/signals/EventChannel.h"

namespace VORN::Tarnox {

VORN_REFLECT(TeleporterJumpCurve, JumpCurve) {
    FIELD(_characterSpeedCondition);
}

} // namespace VORN::Tarnox
