/*
 * Registers the channel for string lists under its template base.
 */
#include "foundation/signals/EventChannelStringArray.h"

namespace VORN {

VORN_REFLECT(EventChannelStringArray, TypedEventChannel<std::vector<std::string>>) {}

} // namespace VORN
