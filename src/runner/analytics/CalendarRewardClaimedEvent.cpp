/*
 * Fills the calendar_reward_claimed event with the calendar entry and a numbered pair of
 * parameters for each reward in it. The number of parameters therefore varies with the reward
 * list.
 */
#include "runner/analytics/CalendarRewardClaimedEvent.h"

#include "core/Format.h"
#include "records/events/CalendarModel.h"
#include "runner/analytics/SharedFeatureEvents.h"

namespace VORN::Tarnox {

AnalyticsDataEvent& CalendarRewardClaimedEvent::Configure(std::string_view calendarId, int index,
                                                          CalendarClaimMethod claimMethod, const RewardList& rewards,
                                                          bool isMegaReward) {
    // Clearing first matters when an instance is reused: a shorter list would otherwise leave the
    // higher-numbered rewards of the last claim behind.
    Clear()
        .AddParameter("calendar_id", calendarId)
        .AddParameter("is_mega_reward", ToText(isMegaReward))
        .AddParameter("entry_index", index)
        .AddParameter("claim_method", claimMethod);
    // Two rewards give reward_0, reward_amount_0, reward_1 and reward_amount_1; an empty list adds
    // none. The entries are dereferenced without a test, so they must not be null.
    for (size_t i = 0; i < rewards.size(); ++i) {
        AddParameter(fmt::format("reward_{}", i), rewards[i]->ID);
        AddParameter(fmt::format("reward_amount_{}", i), rewards[i]->Value);
    }
    return *this;
}

} // namespace VORN::Tarnox
