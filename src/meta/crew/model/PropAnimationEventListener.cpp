/*
 * Connects a prop to its model's animation events. The model raises OnAnimationEventTriggered, and
 * each handler gets the event type in list order.
 */
#include "meta/crew/model/PropAnimationEventListener.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "records/AppManagers.h"
#include "records/run/RunStatus.h"

namespace VORN::Tarnox {

void PropAnimationEventListener::Refresh(CharacterGraphics& graphics) {
    // Drops the earlier subscription first, from whichever model it was on. Without this, a second
    // Refresh would make every handler answer each event twice.
    Cleanup();
    _characterGraphics = &graphics;
    graphics.OnAnimationEventTriggered.Add(this, &PropAnimationEventListener::OnEventTriggered);
}

void PropAnimationEventListener::Cleanup() {
    if (_characterGraphics)
        _characterGraphics->OnAnimationEventTriggered.RemoveAll(this);
}

void PropAnimationEventListener::OnEventTriggered(Ref<CharacterAnimationEventType> eventType) {
    // Every handler is offered the event; none can stop the ones after it.
    for (const CharacterAnimationEventHandler& handler : _eventHandlers)
        handler.OnEventTriggered(eventType);
}
VORN_REFLECT(PropAnimationEventListener, Component) {
    FIELD(_eventHandlers);
}

} // namespace VORN::Tarnox
