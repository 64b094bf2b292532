/*
 * Fills the event for a claimed challenge reward from three sources: the arguments, the challenge
 * with its tier, and the season and city managers. The managers are read during the call, so
 * Configure belongs at the moment of the claim; later, the city or season may have changed.
 */
#include "runner/analytics/ChallengeRewardClaimedEvent.h"

#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "runner/analytics/SharedFeatureEvents.h"
#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox {

AnalyticsDataEvent& ChallengeRewardClaimedEvent::Configure(int currentGameNumber, int runNumber,
                                                           const ChallengeInstanceData& challenge,
                                                           const RewardTierData& tier, int tierIndex) {
    // The tier index is sent as passed in, with no shift. The claim type is worked out from the
    // tier and sent as a number, so renumbering that enum changes what the reports mean.
    return Clear()
        .AddParameter(Keys::SeasonHuntRewardNumber, tierIndex)
        .AddParameter(Keys::GameNumber, currentGameNumber)
        .AddParameter(Keys::RunNumber, runNumber)
        .AddParameter("challenge_type_id", challenge.ChallengeID)
        .AddParameter("challenge_subtype_id", challenge.CurrentSetEntryID)
        .AddParameter("requirement_type", ChallengesSharedEvent::ScoreThreshold)
        .AddParameter("requirement_value", tier.RequiredScore)
        .AddParameter("Claim_type", static_cast<int>(ChallengesSharedEvent::GetClaimType(tier)))
        .AddParameter(Keys::SeasonId, AppManagers::SeasonHunt().GetSeasonIdIfExists())
        .AddParameter(Keys::SelectedCity, ThemeSystem::Instance().CurrentCity());
}

} // namespace VORN::Tarnox
