#pragma once

#include "core/OrderedMap.h"
#include "records/economy/Currency.h"
#include "records/economy/GlobalFallbackReward.h"

namespace VORN::Tarnox {

/// What replaces the rewards of one type.
struct GlobalFallbackEntry {
    Shared<GlobalFallbackReward> Default;                            ///< Required; for the ids that `CustomIds` lacks.
    OrderedMap<std::string, Shared<GlobalFallbackReward>> CustomIds; ///< By reward id.
};

} // namespace VORN::Tarnox
