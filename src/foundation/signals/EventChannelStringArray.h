/*
 * Gives channels that carry a list of strings a concrete asset type.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/signals/TypedEventChannel.h"

namespace VORN {

class EventChannelStringArray : public TypedEventChannel<std::vector<std::string>> {};

} // namespace VORN
