/*
 * Gives channels that carry a float a concrete asset type.
 */
#pragma once

#include "foundation/signals/TypedEventChannel.h"

namespace VORN {

class EventChannelFloat : public TypedEventChannel<float> {};

} // namespace VORN
