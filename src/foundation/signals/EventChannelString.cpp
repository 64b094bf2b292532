/*
 * Registers the string channel for reflection under its template base.
 */
#include "foundation/signals/EventChannelString.h"

namespace VORN {

VORN_REFLECT(EventChannelString, TypedEventChannel<std::string>) {}

} // namespace VORN
