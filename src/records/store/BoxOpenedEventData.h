#pragma once

#include "foundation/signals/TypedEventChannel.h"
#include "records/economy/RewardOrigin.h"

#include <string>

namespace VORN::Tarnox {

/// Which loot box was opened, and where it came from.
struct BoxOpenedEventData {
    std::string Id;
    RewardOrigin Origin{};
};

} // namespace VORN::Tarnox
