/*
 * Registers the flag channel for reflection; its behaviour comes from the template.
 */
#include "foundation/signals/EventChannelBool.h"

namespace VORN {

VORN_REFLECT(EventChannelBool, TypedEventChannel<bool>) {}

} // namespace VORN
