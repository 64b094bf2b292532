/*
 * Gives channels that carry a string a concrete asset type.
 */
#pragma once

#include <string>

#include "foundation/signals/TypedEventChannel.h"

namespace VORN {

class EventChannelString : public TypedEventChannel<std::string> {};

} // namespace VORN
