/*
 * Builds the unlock, claim and opt-in events of challenges, elite challenges, missions, season
 * hunts and calendars from one set of parameter keys. Each public builder picks an event name and
 * chains the `With...` steps of a private base class: feature and place first, then run, tier and
 * requirement where the feature has them. Besides their arguments, the steps read the season id,
 * the base score multiplier and the profile's game number from the global managers. An event
 * therefore describes the moment it is built, and should be built before those values move on.
 */
#include "runner/analytics/SharedFeatureEvents.h"

#include "meta/events/season/SeasonHuntManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/events/CalendarInstanceData.h"
#include "records/events/CalendarModel.h"
#include "records/events/MissionEntry.h"
#include "records/events/MissionsModel.h"
#include "records/profile/UserStatsModel.h"
#include "runner/world/themes/ThemeSystem.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

// These enumerators go out as text, so renaming one changes the value that is sent.
VORN_ENUM(SharedFeatureRequirementType, Coins, Points, Tokens, Percent);
VORN_ENUM(SharedUnlockType, TokenPickups, Keys);

namespace {

// A fluent builder that exists only while an event is put together. The public functions return
// plain `AnalyticsDataEvent` values copied from it. It must not gain fields of its own, as that
// copy would drop them.
class SharedFeatureBaseEvent : public AnalyticsDataEvent {
public:
    static constexpr const char* NameUnlocked = "feature_rw_unlock";
    static constexpr const char* NameClaimed = "feature_rw_claim";
    static constexpr const char* FeatureOptIn = "feature_optin";
    static constexpr const char* FeatureId = "feature_id";
    static constexpr const char* FeatureSubId = "feature_sub_id";
    static constexpr const char* Location = "location";
    static constexpr const char* ScoreMultiplier = "score_multiplier";
    static constexpr const char* ClaimType = "claim_type";
    static constexpr const char* Tiers = "tiers";
    static constexpr const char* TierNo = "tier_no";
    static constexpr const char* UnlockType = "unlock_type";
    static constexpr const char* RequirementType = "req_type";
    static constexpr const char* RequirementReachValue = "req_reach_val";
    static constexpr const char* RequirementValue = "req_val";
    static constexpr const char* RequirementCondition = "req_condition";

    explicit SharedFeatureBaseEvent(const char* name) : AnalyticsDataEvent(name) {}

    // Returns the derived type, where `AddParameter` gives back the base, so that the other
    // `With...` steps can follow in the same chain.
    template <class T>
    SharedFeatureBaseEvent& With(const char* key, const T& value) {
        AddParameter(key, value);
        return *this;
    }

    // The common start of unlock and claim events. It adds the profile's game number to what
    // `WithFeature` sends; opt-in events go without it.
    SharedFeatureBaseEvent& WithDefaultParameters(std::string_view featureId, std::string_view subFeatureId,
                                                  std::string_view location) {
        return WithFeature(featureId, subFeatureId, location)
            .With(Keys::GameNumber, AppManagers::Profiles().Current->Stats->CurrentRun());
    }
    /// A challenge's own id, set entry and city.
    SharedFeatureBaseEvent& WithDefaultParameters(const ChallengeInstanceData& challenge) {
        return WithDefaultParameters(challenge.ChallengeID, challenge.CurrentSetEntryID, challenge.TargetCity);
    }
    // The multiplier travels with the run number, so an event that skips this step, such as a
    // calendar claim, has neither.
    SharedFeatureBaseEvent& WithRunInfo(int runNumber) { return WithMultiplier().With(Keys::RunNumber, runNumber); }
    // The claim type goes out as a number, unlike the requirement type. The order of
    // `SharedFeatureClaimType` is thus part of the data: `ForcedAd` is sent as 1 and `ForcePaid`
    // as 4, and a new value belongs at the end.
    SharedFeatureBaseEvent& WithClaimInfo(SharedFeatureClaimType claimType, int64_t tiers, int tier,
                                          SharedFeaturePlacementType placement) {
        return With(ClaimType, static_cast<int>(claimType)).WithTier(tiers, tier).WithPlacement(placement);
    }
    // The fullest of three overloads, used by the season hunt, which has both an unlock type and a
    // placement.
    SharedFeatureBaseEvent& WithUnlockInfo(std::string_view unlockType, int64_t tiers, int tier,
                                           SharedFeaturePlacementType placement) {
        return WithUnlockInfo(unlockType, tiers, tier).WithPlacement(placement);
    }
    // For challenges, whose tiers have no unlock type to tell apart. The key is then absent from
    // the event, not sent empty.
    SharedFeatureBaseEvent& WithUnlockInfo(int64_t tiers, int tier, SharedFeaturePlacementType placement) {
        return WithTier(tiers, tier).WithPlacement(placement);
    }
    // For missions: an unlock type but no placement.
    SharedFeatureBaseEvent& WithUnlockInfo(std::string_view unlockType, int64_t tiers, int tier) {
        return With(UnlockType, unlockType).WithTier(tiers, tier);
    }
    // For goals that are a plain number. The reached value keeps its own integer type up to
    // `AddParameter`, while the goal is widened to 64 bits.
    template <std::integral Reached>
    SharedFeatureBaseEvent& WithRequirements(SharedFeatureRequirementType requirementType, Reached reachedValue,
                                             int64_t requirementValue) {
        return With(RequirementType, requirementType)
            .With(RequirementReachValue, reachedValue)
            .With(RequirementValue, requirementValue);
    }
    // For missions, where the target is named by text and a condition qualifies it. The condition
    // has a key of its own.
    SharedFeatureBaseEvent& WithRequirements(std::string_view requirementType, int64_t reachedValue,
                                             int64_t requirementValue, std::string_view requirementCondition) {
        return With(RequirementType, requirementType)
            .With(RequirementReachValue, reachedValue)
            .With(RequirementValue, requirementValue)
            .With(RequirementCondition, requirementCondition);
    }
    // Opting in happens before any tier is reached, so only the tier count is sent, without a tier
    // number, run number or game number. Five tiers are sent as 4, in line with `WithTier`; an
    // empty list would give -1.
    SharedFeatureBaseEvent& WithOptinInfo(std::string_view featureId, std::string_view subFeatureId,
                                          std::string_view location, int64_t tiers) {
        return WithFeature(featureId, subFeatureId, location).With(Tiers, tiers - 1).WithMultiplier();
    }

private:
    // The season id goes with every feature, not just the season hunt, because all three kinds of
    // event pass through here.
    SharedFeatureBaseEvent& WithFeature(std::string_view featureId, std::string_view subFeatureId,
                                        std::string_view location) {
        return With(FeatureId, featureId)
            .With(FeatureSubId, subFeatureId)
            .With(Location, location)
            .With(Keys::SeasonId, AppManagers::SeasonHunt().GetSeasonIdIfExists());
    }
    SharedFeatureBaseEvent& WithMultiplier() {
        return With(ScoreMultiplier, AppManagers::ScoreMultiplier().BaseMultiplier());
    }
    /// "tiers" is the index of the last one.
    SharedFeatureBaseEvent& WithTier(int64_t tiers, int tier) { return With(Tiers, tiers - 1).With(TierNo, tier); }
    // Sent as a number, so the values of `SharedFeaturePlacementType` must stay as they are.
    SharedFeatureBaseEvent& WithPlacement(SharedFeaturePlacementType placement) {
        return With(Keys::Placement, static_cast<int>(placement));
    }
};

// The location for missions, season hunts and calendars, which pass no city of their own.
// Challenges send their `TargetCity` instead.
std::string CityOfTheDay() {
    return ThemeSystem::Instance().GetFeaturedOrBuiltInCityID();
}

// Pairs the challenge's score at this moment with the goal of the given tier. With a score of 1200
// and a tier that requires 1000, the event says 1200 reached of 1000, so the reached value may
// exceed the goal.
SharedFeatureBaseEvent& WithChallengeRequirements(SharedFeatureBaseEvent& event, const ChallengeInstanceData& challenge,
                                                  const RewardTierData& tier) {
    return event.WithRequirements(ChallengesSharedEvent::GetRequirementType(challenge), challenge.CurrentScore,
                                  tier.RequiredScore);
}

// Target and condition are sent by their enumerator names, progress and goal as numbers.
SharedFeatureBaseEvent& WithMissionRequirements(SharedFeatureBaseEvent& event, const MissionEntry& mission) {
    return event.WithRequirements(EnumName(mission.Target), mission.Progress, mission.Goal,
                                  EnumName(mission.Condition));
}

} // namespace

// The helper returns a reference to the local `event`, which is copied into the result before the
// local goes away. The return type must stay a value for that reason.
AnalyticsDataEvent ChallengesSharedEvent::AsUnlock(const ChallengeInstanceData& challenge, const RewardTierData& tier,
                                                   int tierIndex, int runNumber) {
    SharedFeatureBaseEvent event(SharedFeatureBaseEvent::NameUnlocked);
    event.WithDefaultParameters(challenge).WithRunInfo(runNumber).WithUnlockInfo(
        std::ssize(challenge.RewardTiers), tierIndex, SharedFeaturePlacementType::Default);
    return WithChallengeRequirements(event, challenge, tier);
}

// Like the unlock event, but with the way of claiming added. Build it after the claim has been
// recorded on `tier`, since `GetClaimType` reads that record.
AnalyticsDataEvent ChallengesSharedEvent::AsClaim(const ChallengeInstanceData& challenge, const RewardTierData& tier,
                                                  int tierIndex, int runNumber) {
    SharedFeatureBaseEvent event(SharedFeatureBaseEvent::NameClaimed);
    event.WithDefaultParameters(challenge).WithRunInfo(runNumber).WithClaimInfo(
        GetClaimType(tier), std::ssize(challenge.RewardTiers), tierIndex, SharedFeaturePlacementType::Default);
    return WithChallengeRequirements(event, challenge, tier);
}

// The whole chain works on a temporary, which lives until the return value has been copied from
// it.
AnalyticsDataEvent ChallengesSharedEvent::AsOptin(const ChallengeInstanceData& challenge) {
    return SharedFeatureBaseEvent(SharedFeatureBaseEvent::FeatureOptIn)
        .WithOptinInfo(challenge.ChallengeID, challenge.CurrentSetEntryID, challenge.TargetCity,
                       std::ssize(challenge.RewardTiers));
}

// A forced ad is tested first and wins over an optional one. For an optional ad the answer comes
// from `ClaimedWithOptionalMultiplier`: while that flag is not set, the claim counts as declined.
SharedFeatureClaimType ChallengesSharedEvent::GetClaimType(const RewardTierData& tier) {
    using enum SharedFeatureClaimType;
    if (tier.MustWatchAdToClaim())
        return ForcedAd;
    if (tier.HasOptionalAd())
        return tier.ClaimedWithOptionalMultiplier ? AdOptional_Accepted : AdOptional_Declined;
    return Default;
}

// Coins collected on a board or while running are still coins. A new coin-counting parameter has
// to be added here, or it will be reported as points.
SharedFeatureRequirementType ChallengesSharedEvent::GetRequirementType(const ChallengeInstanceData& challenge) {
    using enum ChallengeSuccessParameter;
    const auto counted = challenge.SuccessParameter;
    return counted == Coins || counted == CoinsOnBoard || counted == CoinsRunning
               ? SharedFeatureRequirementType::Coins
               : SharedFeatureRequirementType::Points;
}

// Takes no tier index, and sends neither tier count, tier number nor placement. The claim event
// below does send them.
AnalyticsDataEvent EliteChallengesSharedEvent::AsUnlock(const ChallengeInstanceData& challenge,
                                                        const RewardTierData& tier, int runNumber) {
    SharedFeatureBaseEvent event(SharedFeatureBaseEvent::NameUnlocked);
    event.WithDefaultParameters(challenge).WithRunInfo(runNumber);
    return WithChallengeRequirements(event, challenge, tier);
}

// The tier count comes from the nested elite challenge, which must therefore be present, while id,
// city and score come from the outer challenge.
AnalyticsDataEvent EliteChallengesSharedEvent::AsClaim(const ChallengeInstanceData& challenge,
                                                       const RewardTierData& tier, int tierIndex, int runNumber) {
    SharedFeatureBaseEvent event(SharedFeatureBaseEvent::NameClaimed);
    event.WithDefaultParameters(challenge).WithRunInfo(runNumber).WithClaimInfo(
        ChallengesSharedEvent::GetClaimType(tier), std::ssize(challenge.EliteChallenge->RewardTiers), tierIndex,
        SharedFeaturePlacementType::Default);
    return WithChallengeRequirements(event, challenge, tier);
}

// A set plays the part of the feature and each mission that of a tier: the set's number becomes
// the sub-id, as text, and the mission's index the tier number. In a set of three missions,
// "tiers" is 2.
AnalyticsDataEvent MissionsSharedEvent::AsUnlock(const MissionEntry& mission, int setIndex, int tierCount,
                                                 int runNumber) {
    SharedFeatureBaseEvent event(SharedFeatureBaseEvent::NameUnlocked);
    event.WithDefaultParameters("mission", std::to_string(setIndex), CityOfTheDay())
        .WithRunInfo(runNumber)
        .WithUnlockInfo(EnumName(mission.CompletionType), tierCount, mission.Index);
    return WithMissionRequirements(event, mission);
}

// The placement is the caller's to give, unlike in the other claim events here, which send the
// default. The claim type is fixed, as no ad or payment is told apart for missions.
AnalyticsDataEvent MissionsSharedEvent::AsClaim(const MissionEntry& mission, int setIndex, int tierCount,
                                                SharedFeaturePlacementType placement, int runNumber) {
    SharedFeatureBaseEvent event(SharedFeatureBaseEvent::NameClaimed);
    event.WithDefaultParameters("mission", std::to_string(setIndex), CityOfTheDay())
        .WithRunInfo(runNumber)
        .WithClaimInfo(SharedFeatureClaimType::Default, tierCount, mission.Index, placement);
    return WithMissionRequirements(event, mission);
}

SharedUnlockType SeasonHuntSharedEvent::GetUnlockType(bool keyUnlocked) {
    return keyUnlocked ? SharedUnlockType::Keys : SharedUnlockType::TokenPickups;
}

// The sub-id is the hunt's own id. No requirement is sent, so the tier number and the unlock type
// alone tell what was reached.
AnalyticsDataEvent SeasonHuntSharedEvent::AsUnlock(std::string_view huntId, int tierCount, int tierIndex, int runNumber,
                                                   bool keyUnlocked) {
    return SharedFeatureBaseEvent(SharedFeatureBaseEvent::NameUnlocked)
        .WithDefaultParameters(SeasonHuntID, huntId, CityOfTheDay())
        .WithRunInfo(runNumber)
        .WithUnlockInfo(EnumName(GetUnlockType(keyUnlocked)), tierCount, tierIndex,
                        SharedFeaturePlacementType::Default);
}

// Carries no unlock type, so whether keys opened the tier can be seen only in the unlock event.
AnalyticsDataEvent SeasonHuntSharedEvent::AsClaim(std::string_view huntId, int tierCount, int tierIndex,
                                                  int runNumber) {
    return SharedFeatureBaseEvent(SharedFeatureBaseEvent::NameClaimed)
        .WithDefaultParameters(SeasonHuntID, huntId, CityOfTheDay())
        .WithRunInfo(runNumber)
        .WithClaimInfo(SharedFeatureClaimType::Default, tierCount, tierIndex, SharedFeaturePlacementType::Default);
}

// Only the two late methods get a claim type of their own; any other method counts as a default
// claim. The run step is left out, so there is no run number or multiplier, though the game number
// is still sent.
AnalyticsDataEvent CalendarSharedEvent::AsClaim(const CalendarInstanceData& calendar, CalendarClaimMethod claimMethod,
                                                int tierIndex) {
    using enum SharedFeatureClaimType;
    const auto claimType = claimMethod == CalendarClaimMethod::LateAds        ? ForcedAd
                           : claimMethod == CalendarClaimMethod::LateCurrency ? ForcePaid
                                                                              : Default;
    return SharedFeatureBaseEvent(SharedFeatureBaseEvent::NameClaimed)
        .WithDefaultParameters("dailyLogin", calendar.CalendarID, CityOfTheDay())
        .WithClaimInfo(claimType, std::ssize(calendar.DailyRewardStates), tierIndex,
                       SharedFeaturePlacementType::Default);
}

AnalyticsDataEvent CalendarSharedEvent::AsMegaRewardClaim(const CalendarInstanceData& calendar,
                                                          CalendarClaimMethod claimMethod) {
    // A fixed number that sets the mega reward apart from the daily tiers. "tiers" still counts
    // the daily rewards alone: with seven of them the event has "tiers" 6 and "tier_no" 999.
    constexpr int MegaRewardTier = 999;
    return AsClaim(calendar, claimMethod, MegaRewardTier);
}

} // namespace VORN::Tarnox
