/*
 * Registers the integer channel for reflection under its template base.
 */
#include "foundation/signals/EventChannelInt.h"

namespace VORN {

VORN_REFLECT(EventChannelInt, TypedEventChannel<int>) {}

} // namespace VORN
