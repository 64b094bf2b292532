/*
 * Gives channels that carry a whole user warning a concrete asset type.
 */
#pragma once

#include "foundation/signals/TypedEventChannel.h"
#include "foundation/signals/UserWarning.h"

namespace VORN {

class EventChannelUserWarning : public TypedEventChannel<UserWarning> {};

} // namespace VORN
