/*
 * Exposes a channel and its paired response to reflection.
 */
#include "foundation/signals/EventChannelWrapper.h"

namespace VORN {

VORN_REFLECT(EventChannelWrapper) {
    FIELDS(Channel, Event);
}

} // namespace VORN
