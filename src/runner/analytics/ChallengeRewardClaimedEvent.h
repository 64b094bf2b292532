/*
 * Declares the event for a claimed challenge reward; the challenge and tier are taken by
 * reference, so forward declarations are enough for this header.
 */
#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

class ChallengeInstanceData;
struct RewardTierData;

struct ChallengeRewardClaimedEvent : AnalyticsDataEvent {
    ChallengeRewardClaimedEvent() : AnalyticsDataEvent("daily_challenge_reward_claimed") {}
    AnalyticsDataEvent& Configure(int currentGameNumber, int runNumber, const ChallengeInstanceData& challenge,
                                  const RewardTierData& tier, int tierIndex);
};

} // namespace VORN::Tarnox
