#pragma once

#include "core/OrderedMap.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/economy/UserCateredPromotionData.h"
#include "records/events/SchedulerData.h"

namespace VORN::Tarnox {

/// The game-data section "promotions".
struct PromotionDataCollection {
    /// Builds `AllPromotions` and `PromotionsMap`.
    void CollectAllPromotions();
    /// The first with that id; with `activeOnly`, the first that a data pass has resolved.
    Shared<ScheduledPromotionData> GetScheduledDataPromotion(std::string_view promotionId, bool activeOnly) const;
    /// A promotion of that group has a time slot that is happening, as `statusOf` tells (the scheduler's status).
    bool HasActivePromotion(std::string_view promotionGroupId, SlotStatusLookup statusOf) const;
    Shared<PromotionData> GetPromotionData(std::string_view promotionId) const {
        return PromotionsMap.ValueOr(promotionId);
    }

    std::vector<Shared<PromotionData>> Promotions;               ///< What each promotion offers, with its display.
    std::vector<Shared<ScheduledPromotionData>> AdHocPromotions; ///< Promotions in time slots.
    std::vector<Shared<UserCateredPromotionData>> UserCateredPromotions; ///< Promotions drawn for each player.
    std::vector<Shared<ScheduledPromotionData>> AllPromotions;           ///< Ad hoc, then user-catered by priority.
    OrderedMap<std::string, Shared<PromotionData>> PromotionsMap;
};

} // namespace VORN::Tarnox
