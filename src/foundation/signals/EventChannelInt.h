/*
 * Gives channels that carry an integer a concrete asset type.
 */
#pragma once

#include "foundation/signals/TypedEventChannel.h"

namespace VORN {

class EventChannelInt : public TypedEventChannel<int> {};

} // namespace VORN
