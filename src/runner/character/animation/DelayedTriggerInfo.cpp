/*
 * Registers the delay and trigger name for use in reflected lists.
 */
#include "runner/character/animation/DelayedTriggerInfo.h"

namespace VORN::Tarnox {

VORN_REFLECT(DelayedTriggerInfo) {
    FIELDS(Delay, TriggerName);
}

} // namespace VORN::Tarnox
