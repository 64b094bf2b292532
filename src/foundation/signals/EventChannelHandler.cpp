/*
 * Connects each listed channel to its paired event while the component is enabled; entries without
 * a channel are skipped.
 */
#include "foundation/signals/EventChannelHandler.h"

namespace VORN {

void EventChannelHandler::OnEnable() {
    for (const EventChannelWrapper& wrapper : _events) {
        if (wrapper.Channel) {
            // The lambda refers to the element inside _events, so the vector must not be resized
            // or replaced while enabled.
            wrapper.Channel->AddListener(this, [&wrapper] { wrapper.Event.Raise(); });
        }
    }
}

void EventChannelHandler::OnDisable() {
    for (const EventChannelWrapper& wrapper : _events) {
        if (wrapper.Channel) {
            // A lambda cannot be named again for removal, so the listeners are removed by their
            // target.
            wrapper.Channel->RemoveListeners(this);
        }
    }
}

VORN_REFLECT(EventChannelHandler, Component) {
    FIELD(_events);
}

} // namespace VORN
