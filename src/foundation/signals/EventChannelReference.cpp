/*
 * Sends a raise to the local event and then to the channel, if there is one, while a listener is
 * attached to just one of them.
 */
#include "foundation/signals/EventChannelReference.h"

namespace VORN {

void EventChannelReference::Raise() const {
    _constant.Raise();
    if (_channel) {
        _channel->Raise();
    }
}

void EventChannelReference::AddListener(const Delegate<>& listener) {
    _channel ? _channel->AddListener(listener) : _constant.Add(listener);
}

void EventChannelReference::RemoveListener(const Delegate<>& listener) {
    // Makes the same choice as AddListener, so a listener is found only if the channel has not
    // been set or cleared in between.
    _channel ? _channel->RemoveListener(listener) : _constant.Remove(listener);
}

VORN_REFLECT(EventChannelReference) {
    FIELDS(_constant, _channel);
}

} // namespace VORN
