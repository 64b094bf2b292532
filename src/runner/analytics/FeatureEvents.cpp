/*
 * Holds the Configure methods of four feature events: challenge tier unlocked, challenge tier
 * claimed, calendar reward claimed and screen shown. They share one pattern: clear the event, add
 * parameters from the arguments, and return the event itself so that the caller can pass it
 * straight to the logger. The challenge and screen events also ask the season manager for its id
 * during the call, and the challenge events ask for the current city, so they describe the moment
 * at which Configure runs.
 */
#include "runner/analytics/FeatureEvents.h"

#include "core/Format.h"
#include "foundation/utilities/StringUtility.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/events/CalendarModel.h"
#include "runner/analytics/SharedFeatureEvents.h"
#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox {

// Shared by the unlocked and claimed events so that their requirement_type values agree and can be
// matched in reports.
constexpr const char* ScoreThreshold = "score_threshold";

AnalyticsDataEvent& ChallengeRewardUnlockedEvent::Configure(int currentGameNumber, int runNumber,
                                                            const ChallengeInstanceData& challenge,
                                                            const RewardTierData& tier, int tierIndex) {
    // Score, multiplier and set id are read from the challenge as it stands now, so the call must
    // come after the score is submitted and before the challenge moves on to another set.
    return Clear()
        .AddParameter(Keys::SeasonHuntRewardNumber, tierIndex)
        .AddParameter(Keys::GameNumber, currentGameNumber)
        .AddParameter(Keys::RunNumber, runNumber)
        .AddParameter("requirement_type", ScoreThreshold)
        .AddParameter("challenge_type_id", challenge.ChallengeID)
        .AddParameter("challenge_subtype_id", challenge.CurrentSetEntryID)
        .AddParameter("start_score_multiplier", challenge.MultiplierOnStart)
        .AddParameter("requirement_value", tier.RequiredScore)
        .AddParameter("reached_value", challenge.LastSubmittedScore)
        .AddParameter(Keys::SeasonId, AppManagers::SeasonHunt().GetSeasonIdIfExists())
        .AddParameter(Keys::SelectedCity, ThemeSystem::Instance().CurrentCity());
}

AnalyticsDataEvent& ChallengeRewardClaimedEvent::Configure(int currentGameNumber, int runNumber,
                                                           const ChallengeInstanceData& challenge,
                                                           const RewardTierData& tier, int tierIndex) {
    // Unlike the unlocked event, this one leaves out the reached score and start multiplier and
    // adds the claim type, sent as the enum's number.
    return Clear()
        .AddParameter(Keys::SeasonHuntRewardNumber, tierIndex)
        .AddParameter(Keys::GameNumber, currentGameNumber)
        .AddParameter(Keys::RunNumber, runNumber)
        .AddParameter("challenge_type_id", challenge.ChallengeID)
        .AddParameter("challenge_subtype_id", challenge.CurrentSetEntryID)
        .AddParameter("requirement_type", ScoreThreshold)
        .AddParameter("requirement_value", tier.RequiredScore)
        .AddParameter("Claim_type", static_cast<int>(ChallengesSharedEvent::GetClaimType(tier)))
        .AddParameter(Keys::SeasonId, AppManagers::SeasonHunt().GetSeasonIdIfExists())
        .AddParameter(Keys::SelectedCity, ThemeSystem::Instance().CurrentCity());
}

AnalyticsDataEvent& CalendarRewardClaimedEvent::Configure(std::string_view calendarId, int index,
                                                          CalendarClaimMethod claimMethod, const RewardList& rewards,
                                                          bool isMegaReward) {
    // The fixed parameters come first; the loop below then adds to the same event, which is why
    // the chain is not returned here.
    Clear()
        .AddParameter("calendar_id", calendarId)
        .AddParameter("is_mega_reward", ToText(isMegaReward))
        .AddParameter("entry_index", index)
        .AddParameter("claim_method", claimMethod);
    // Numbering starts at 0, so a single reward gives reward_0 and reward_amount_0. List entries
    // must not be null.
    for (size_t i = 0; i < rewards.size(); ++i) {
        AddParameter(fmt::format("reward_{}", i), rewards[i]->ID);
        AddParameter(fmt::format("reward_amount_{}", i), rewards[i]->Value);
    }
    return *this;
}

AnalyticsDataEvent& ScreenShownEvent::Configure(std::string_view nextScreen, int previousScreenTimeMS,
                                                std::string_view nextScreenData, std::string_view previousScreen) {
    // The time belongs to the screen just left, not to the one named first: 5000 with next "B" and
    // previous "A" means that A was shown for five seconds.
    return Clear()
        .AddParameter("next_screen", nextScreen)
        .AddParameter("previous_screen_time_msec", previousScreenTimeMS)
        .AddParameter("next_screen_data", nextScreenData)
        .AddParameter("previous_screen", previousScreen)
        .AddParameter("previous_screen_data", AppManagers::SeasonHunt().GetSeasonIdIfExists());
}

} // namespace VORN::Tarnox
