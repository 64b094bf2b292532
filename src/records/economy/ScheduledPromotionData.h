#pragma once

#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/events/SchedulerData.h"
#include "records/events/TimeSlotData.h"

namespace VORN::Tarnox {

/// A promotion in a time slot.
struct ScheduledPromotionData {
    virtual ~ScheduledPromotionData() = default;

    Shared<TimeSlotData> TimeSlot() const;
    /// By its own id or its group's.
    bool MatchesId(std::string_view id) const {
        return ID == id || (!PromotionGroupID.empty() && PromotionGroupID == id);
    }
    /// False, and logged, when the time slot does not exist.
    bool InitTimeSlotData() const;
    void InitPromotionData(Shared<Tarnox::PromotionData> promotionData);
    bool IsPromotingAnyNonConsumables(const RewardList& rewards) const;

    std::string ID;                              ///< Required; a promotion's id. An unknown one never runs, logged.
    std::string TimeSlotId;                      ///< Required; when it runs. An unknown slot never runs, logged.
    std::string PromotionGroupID;                ///< Names the shop widgets' group; empty for none.
    Shared<Tarnox::PromotionData> PromotionData; ///< Null until a data pass has resolved the promotion.
};

} // namespace VORN::Tarnox
