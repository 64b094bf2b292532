/*
 * Builds the seasonhunt_reward_claimed event, which places a reward in its hunt and track with the
 * tokens it needs and the total.
 */
#pragma once

#include "records/events/MissionsModel.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct SeasonHuntRewardClaimedEvent : AnalyticsDataEvent {
    SeasonHuntRewardClaimedEvent() : AnalyticsDataEvent("seasonhunt_reward_claimed") {}
    // Has no run number, unlike the unlocked event. rewardNumber, tokensRequired and totalTokens
    // are adjacent ints, and the two flags adjacent bools, so a wrong order at the call still
    // compiles.
    AnalyticsDataEvent& Configure(int currentGameNumber, std::string_view seasonHuntId, int rewardNumber,
                                  int tokensRequired, int totalTokens, bool isNextRewardTimegated,
                                  bool isPremiumTrack) {
        return Clear()
            .AddParameter(Keys::GameNumber, currentGameNumber)
            .AddParameter(Keys::SeasonHuntId, seasonHuntId)
            .AddParameter(Keys::SeasonHuntRewardNumber, rewardNumber)
            .AddParameter(Keys::SeasonHuntTokensRequired, tokensRequired)
            .AddParameter(Keys::SeasonHuntTotalTokens, totalTokens)
            .AddParameter(Keys::SeasonHuntIsNextRewardTimegated, isNextRewardTimegated)
            .AddParameter(Keys::SeasonHuntIsPremium, isPremiumTrack);
    }
};

} // namespace VORN::Tarnox
