/*
 * Fills the event for a challenge tier that has been reached, putting the score it asked for
 * beside the score the player got. Season and city are read from their managers during the call,
 * while game and run numbers come from the caller.
 */
#include "runner/analytics/ChallengeRewardUnlockedEvent.h"

#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/events/CalendarModel.h"
#include "runner/analytics/SharedFeatureEvents.h"
#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox {

AnalyticsDataEvent& ChallengeRewardUnlockedEvent::Configure(int currentGameNumber, int runNumber,
                                                            const ChallengeInstanceData& challenge,
                                                            const RewardTierData& tier, int tierIndex) {
    // The reached value is the challenge's last submitted score, so the score must be submitted
    // before this call. A tier at 500 reached with 620 sends requirement_value 500 and
    // reached_value 620.
    return Clear()
        .AddParameter(Keys::SeasonHuntRewardNumber, tierIndex)
        .AddParameter(Keys::GameNumber, currentGameNumber)
        .AddParameter(Keys::RunNumber, runNumber)
        .AddParameter("requirement_type", ChallengesSharedEvent::ScoreThreshold)
        .AddParameter("challenge_type_id", challenge.ChallengeID)
        .AddParameter("challenge_subtype_id", challenge.CurrentSetEntryID)
        .AddParameter("start_score_multiplier", challenge.MultiplierOnStart)
        .AddParameter("requirement_value", tier.RequiredScore)
        .AddParameter("reached_value", challenge.LastSubmittedScore)
        .AddParameter(Keys::SeasonId, AppManagers::SeasonHunt().GetSeasonIdIfExists())
        .AddParameter(Keys::SelectedCity, ThemeSystem::Instance().CurrentCity());
}

} // namespace VORN::Tarnox
