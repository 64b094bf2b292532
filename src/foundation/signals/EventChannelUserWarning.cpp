/*
 * Registers the user warning channel for reflection under its template base.
 */
#include "foundation/signals/EventChannelUserWarning.h"

namespace VORN {

VORN_REFLECT(EventChannelUserWarning, TypedEventChannel<UserWarning>) {}

} // namespace VORN
