/*
 * Keeps the listener that derived triggers report to; a later call replaces the earlier listener.
 */
#include "meta/crew/animation/BaseAnimationEventTrigger.h"

#include <algorithm>

#include "core/EngineLog.h"
#include "meta/crew/animation/BaseAnimatorRandomizer.h"

namespace VORN::Tarnox {

void BaseAnimationEventTrigger::SetListener(Ref<ICharacterAnimationEventListener> listener) {
    if (_debug)
        EngineLog::Info(fmt::format("Setting listener {}", listener.Identity()));
    _listener = listener;
}
// The listener is not among the fields, so it has to be set at run time.
VORN_REFLECT(BaseAnimationEventTrigger, StateBehaviour) {
    FIELD(_debug);
}

} // namespace VORN::Tarnox
