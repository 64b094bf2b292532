/*
 * Gives channels that carry a flag a concrete asset type.
 */
#pragma once

#include "foundation/signals/TypedEventChannel.h"

namespace VORN {

class EventChannelBool : public TypedEventChannel<bool> {};

} // namespace VORN
