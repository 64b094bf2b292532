/*
 * Logs the raise, when logging is enabled, before the listeners run.
 */
#include "foundation/signals/EventChannel.h"

namespace VORN {

void EventChannel::Raise() {
    LogRaise();
    _onTriggered.Raise();
}

VORN_REFLECT(EventChannel, EventChannelBase) {
    FIELD(_onTriggered);
    METHOD(Raise);
}

} // namespace VORN
