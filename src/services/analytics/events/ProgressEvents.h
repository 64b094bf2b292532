/*
 * Each event type fixes its name in its constructor, and its Configure calls Clear(), adds the
 * arguments as parameters and returns a reference for logging. The events hold no rules about
 * progress: the caller supplies finished counts and flags, and nothing is checked or computed
 * here. The one value changed on the way is the origin of an opened box. Many arguments are
 * neighbouring ints or bools, so their order at the call must be checked by eye.
 */
#pragma once

#include "records/economy/RewardOrigin.h"
#include "records/events/MissionData.h"
#include "records/events/MissionEntry.h"
#include "records/events/MissionsData.h"
#include "records/events/MissionsModel.h"
#include "services/analytics/AnalyticsDataEvent.h"

// Analytics events of unlocks, missions, achievements and hunts.

namespace VORN::Tarnox {

struct BoxOpenedEvent : AnalyticsDataEvent {
    BoxOpenedEvent() : AnalyticsDataEvent("box_opened") {}
    AnalyticsDataEvent& Configure(std::string_view id, RewardOrigin origin) {
        // A box picked up counts as coming from the run: Pickup is sent as Run, and other origins
        // unchanged.
        return Clear()
            .AddParameter("box_type", id)
            .AddParameter(Keys::Source, origin == RewardOrigin::Pickup ? RewardOrigin::Run : origin);
    }
};

// Sends the origin as it is, so Pickup stays Pickup here, unlike in BoxOpenedEvent.
struct PermanentlyUnlockedEvent : AnalyticsDataEvent {
    PermanentlyUnlockedEvent() : AnalyticsDataEvent("permanently_unlocked") {}
    AnalyticsDataEvent& Configure(AnalyticsProductType type, std::string_view itemId, RewardOrigin origin) {
        return Clear()
            .AddParameter("item_type", type)
            .AddParameter("item_id", itemId)
            .AddParameter(Keys::Source, origin);
    }
};

struct PromoCodeRedeemedEvent : AnalyticsDataEvent {
    PromoCodeRedeemedEvent() : AnalyticsDataEvent("promocode_redeemed") {}
    AnalyticsDataEvent& Configure(std::string_view promoCode) { return Clear().AddParameter("promocode", promoCode); }
};

// Target, condition and completion are sent as enum values, the goal and the set number as plain
// ints.
struct MissionCompletedEvent : AnalyticsDataEvent {
    MissionCompletedEvent() : AnalyticsDataEvent("mission_completed") {}
    AnalyticsDataEvent& Configure(MissionTarget target, MissionCondition condition, int goal, int currentSet,
                                  MissionCompletion completionType) {
        return Clear()
            .AddParameter("target", target)
            .AddParameter("condition", condition)
            .AddParameter(Keys::Goal, goal)
            .AddParameter("mission_set_no", currentSet)
            .AddParameter("completion", completionType);
    }
};

// The event is named achievement_claimed, and nextValue goes out as "keys_collected".
struct AchievementCollectedEvent : AnalyticsDataEvent {
    AchievementCollectedEvent() : AnalyticsDataEvent("achievement_claimed") {}
    AnalyticsDataEvent& Configure(std::string_view type, int goal, int currentTier, int nextValue) {
        return Clear()
            .AddParameter("type", type)
            .AddParameter(Keys::Goal, goal)
            .AddParameter("tier", currentTier)
            .AddParameter("keys_collected", nextValue);
    }
};

// Reports both the game number and the run number, unlike the claimed event below, whose other
// parameters are the same. rewardNumber, tokensRequired and totalTokens follow one another as
// ints: 4, 50, 65 means reward 4, which needs 50 tokens, with 65 in total.
struct SeasonHuntRewardUnlockedEvent : AnalyticsDataEvent {
    SeasonHuntRewardUnlockedEvent() : AnalyticsDataEvent("seasonhunt_reward_unlocked") {}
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

// Takes no run number, so the hunt id is the second argument here and the third in
// SeasonHuntRewardUnlockedEvent. The last two bools, the time gate and the premium track, can be
// swapped without a compile error.
struct SeasonHuntRewardClaimedEvent : AnalyticsDataEvent {
    SeasonHuntRewardClaimedEvent() : AnalyticsDataEvent("seasonhunt_reward_claimed") {}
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

struct WordHuntCompletedDataEvent : AnalyticsDataEvent {
    WordHuntCompletedDataEvent() : AnalyticsDataEvent("wordhunt_completed") {}
    // currentRun is sent as the game number and runNumber as the run number, in another order than
    // the arguments come. Numbers 3, 40, 5 after the word give 3 consecutive days, game 40 and run
    // 5.
    AnalyticsDataEvent& Configure(std::string_view currentWord, int currentStreak, int currentRun, int runNumber) {
        return Clear()
            .AddParameter(Keys::GameNumber, currentRun)
            .AddParameter(Keys::RunNumber, runNumber)
            .AddParameter("word", currentWord)
            .AddParameter("consecutive_days", currentStreak);
    }
};

} // namespace VORN::Tarnox
