/*
 * Builds the seasonhunt_reward_unlocked event, which reports the reward, its hunt, its track and
 * its tokens, along with the game and run.
 */
#pragma once

#include "records/events/MissionsModel.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct SeasonHuntRewardUnlockedEvent : AnalyticsDataEvent {
    SeasonHuntRewardUnlockedEvent() : AnalyticsDataEvent("seasonhunt_reward_unlocked") {}
    // The game number comes before the run number, and both are ints. The flags at the end tell
    // first whether the next reward is time-gated, then whether this is the premium track.
    AnalyticsDataEvent& Configure(int currentGameNumber, int runNumber, std::string_view seasonHuntId, int rewardNumber,
                                  int tokensRequired, int totalTokens, bool isNextRewardTimegated,
                                  bool isPremiumTrack) {
        return Clear()
            .AddParameter(Keys::GameNumber, currentGameNumber)
            .AddParameter(Keys::RunNumber, runNumber)
            .AddParameter(Keys::SeasonHuntId, seasonHuntId)
            .AddParameter(Keys::SeasonHuntRewardNumber, rewardNumber)
            .AddParameter(Keys::SeasonHuntTokensRequired, tokensRequired)
            .AddParameter(Keys::SeasonHuntTotalTokens, totalTokens)
            .AddParameter(Keys::SeasonHuntIsNextRewardTimegated, isNextRewardTimegated)
            .AddParameter(Keys::SeasonHuntIsPremium, isPremiumTrack);
    }
};

} // namespace VORN::Tarnox
