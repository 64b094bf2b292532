#pragma once

#include "records/economy/ScheduledPromotionData.h"

namespace VORN::Tarnox {

/// A promotion whose offer is drawn for each player.
struct UserCateredPromotionData : ScheduledPromotionData {
    int OfferFrequency = 0; ///< Seconds for which a draw stays.
    int Priority = 0;       ///< Lower is resolved first.
};

} // namespace VORN::Tarnox
