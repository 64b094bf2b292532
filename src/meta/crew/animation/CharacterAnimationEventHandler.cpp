/*
 * Raises its wired response when the incoming event type equals its own by `NamedAsset::Equals`,
 * and lets other types pass without effect.
 */
#include "meta/crew/animation/CharacterAnimationEventHandler.h"

#include <algorithm>

#include "meta/crew/animation/BaseAnimatorRandomizer.h"

namespace VORN::Tarnox {

void CharacterAnimationEventHandler::OnEventTriggered(Ref<CharacterAnimationEventType> eventType) const {
    if (NamedAsset::Equals(eventType, _eventType))
        _onTriggered.Raise();
}
VORN_REFLECT(CharacterAnimationEventHandler) {
    FIELDS(_eventType, _onTriggered);
}

} // namespace VORN::Tarnox
