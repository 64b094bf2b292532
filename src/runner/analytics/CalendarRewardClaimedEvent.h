/*
 * Declares the calendar claim event, whose name is fixed on construction and whose parameters are
 * set by Configure.
 */
#pragma once

#include "records/economy/RewardItemData.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

// Enough to pass the enum by value; its definition must keep the default underlying type, int.
enum class CalendarClaimMethod;

struct CalendarRewardClaimedEvent : AnalyticsDataEvent {
    CalendarRewardClaimedEvent() : AnalyticsDataEvent("calendar_reward_claimed") {}
    AnalyticsDataEvent& Configure(std::string_view calendarId, int index, CalendarClaimMethod claimMethod,
                                  const RewardList& rewards, bool isMegaReward);
};

} // namespace VORN::Tarnox
