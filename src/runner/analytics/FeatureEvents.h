/*
 * Declares event types that share one design: the constructor fixes the event's name, and
 * Configure fills in the parameters and returns the event by base reference. That reference points
 * into the object itself, so it lasts no longer than the object and shows new values after the
 * next Configure.
 */
#pragma once

#include "records/economy/RewardItemData.h"
#include "services/analytics/AnalyticsDataEvent.h"

// Analytics events of challenges, calendars, the tournament and screens.

namespace VORN::Tarnox {

enum class CalendarClaimMethod;
class ChallengeInstanceData;
struct RewardTierData;

// Sent for reaching a tier; the claim has its own event below, with the same leading arguments.
struct ChallengeRewardUnlockedEvent : AnalyticsDataEvent {
    ChallengeRewardUnlockedEvent() : AnalyticsDataEvent("daily_challenge_reward_unlocked") {}
    AnalyticsDataEvent& Configure(int currentGameNumber, int runNumber, const ChallengeInstanceData& challenge,
                                  const RewardTierData& tier, int tierIndex);
};

struct ChallengeRewardClaimedEvent : AnalyticsDataEvent {
    ChallengeRewardClaimedEvent() : AnalyticsDataEvent("daily_challenge_reward_claimed") {}
    AnalyticsDataEvent& Configure(int currentGameNumber, int runNumber, const ChallengeInstanceData& challenge,
                                  const RewardTierData& tier, int tierIndex);
};

// Carries the whole reward list of one calendar entry.
struct CalendarRewardClaimedEvent : AnalyticsDataEvent {
    CalendarRewardClaimedEvent() : AnalyticsDataEvent("calendar_reward_claimed") {}
    AnalyticsDataEvent& Configure(std::string_view calendarId, int index, CalendarClaimMethod claimMethod,
                                  const RewardList& rewards, bool isMegaReward);
};

// One event covers two screens: the name of the next and the time spent on the previous.
struct ScreenShownEvent : AnalyticsDataEvent {
    ScreenShownEvent() : AnalyticsDataEvent("screen_shown") {}
    AnalyticsDataEvent& Configure(std::string_view nextScreen, int previousScreenTimeMS,
                                  std::string_view nextScreenData, std::string_view previousScreen);
};

} // namespace VORN::Tarnox
