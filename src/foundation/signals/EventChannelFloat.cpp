/*
 * Registers the float channel for reflection under its template base.
 */
#include "foundation/signals/EventChannelFloat.h"

namespace VORN {

VORN_REFLECT(EventChannelFloat, TypedEventChannel<float>) {}

} // namespace VORN
