#pragma once

#include "foundation/signals/TypedEventChannel.h"
#include "records/economy/RewardOrigin.h"

namespace VORN::Tarnox {

/// Which loot box was opened, and where it came from.
struct BoxOpenedEventData {
    std::string Id;
    RewardOrigin Origin{};
};

class BoxOpenedEventChannel : public TypedEventChannel<BoxOpenedEventData> {};

} // namespace VORN::Tarnox
