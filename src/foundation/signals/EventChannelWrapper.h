/*
 * Pairs a channel with the event to raise in answer to it.
 */
#pragma once

#include "foundation/signals/EventChannel.h"

namespace VORN {

struct EventChannelWrapper {
    // May be empty; EventChannelHandler then skips the entry.
    Ref<EventChannel> Channel;
    EngineEvent<> Event;
};

} // namespace VORN
