#include "runner/analytics/SharedFeatureEvents.h"

#include "meta/events/season/SeasonHuntManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/events/CalendarModel.h"
#include "records/events/MissionsModel.h"
#include "records/profile/UserStatsModel.h"
#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox {
namespace {

constexpr const char* NameUnlocked = "feature_rw_unlock";
constexpr const char* NameClaimed = "feature_rw_claim";
constexpr const char* FeatureOptIn = "feature_optin";

class SharedFeatureBaseEvent : public AnalyticsDataEvent {
public:
    SharedFeatureBaseEvent(const char* name, std::string_view featureId, std::string_view subFeatureId,
                           std::string_view location = ThemeSystem::Instance().GetFeaturedOrBuiltInCityID())
        : AnalyticsDataEvent(name) {
        AddParameter("feature_id", featureId)
            .AddParameter("feature_sub_id", subFeatureId)
            .AddParameter("location", location)
            .AddParameter(Keys::SeasonId, AppManagers::SeasonHunt().GetSeasonIdIfExists());
    }
    SharedFeatureBaseEvent(const char* name, const ChallengeInstanceData& challenge)
        : SharedFeatureBaseEvent(name, challenge.ChallengeID, challenge.CurrentSetEntryID, challenge.TargetCity) {}

    template <class T>
    SharedFeatureBaseEvent& With(const char* key, const T& value) {
        AddParameter(key, value);
        return *this;
    }

    auto& WithGameNumber() { return With("game_no", AppManagers::Profiles().Current->Stats->CurrentRun()); }
    auto& WithMultiplier() { return With("score_multiplier", AppManagers::ScoreMultiplier().BaseMultiplier()); }
    auto& WithRunInfo(int runNumber) { return WithGameNumber().WithMultiplier().With("run_no", runNumber); }
    /// "tiers" is the index of the last one.
    auto& WithTierCount(int64_t tiers) { return With("tiers", tiers - 1); }
    auto& WithTier(int64_t tiers, int tier) { return WithTierCount(tiers).With("tier_no", tier); }
    auto& WithPlacement(SharedFeaturePlacementType placement = {}) {
        return With("placement", static_cast<int>(placement));
    }
    auto& WithClaimInfo(SharedFeatureClaimType claimType, int64_t tiers, int tier,
                        SharedFeaturePlacementType placement = {}) {
        return With("claim_type", static_cast<int>(claimType)).WithTier(tiers, tier).WithPlacement(placement);
    }

    auto& WithRequirements(const ChallengeInstanceData& challenge, const RewardTierData& tier) {
        using enum ChallengeSuccessParameter;
        const auto counted = challenge.SuccessParameter;
        return With("req_type",
                    counted == Coins || counted == CoinsOnBoard || counted == CoinsRunning ? "Coins" : "Points")
            .With("req_reach_val", challenge.CurrentScore)
            .With("req_val", tier.RequiredScore);
    }
    auto& WithRequirements(const MissionEntry& mission) {
        return With("req_type", mission.Target)
            .With("req_reach_val", mission.Progress)
            .With("req_val", mission.Goal)
            .With("req_condition", mission.Condition);
    }
};

} // namespace

AnalyticsDataEvent ChallengesSharedEvent::AsUnlock(const ChallengeInstanceData& challenge, const RewardTierData& tier,
                                                   int tierIndex, int runNumber) {
    return SharedFeatureBaseEvent(NameUnlocked, challenge)
        .WithRunInfo(runNumber)
        .WithTier(std::ssize(challenge.RewardTiers), tierIndex)
        .WithPlacement()
        .WithRequirements(challenge, tier);
}

AnalyticsDataEvent ChallengesSharedEvent::AsClaim(const ChallengeInstanceData& challenge, const RewardTierData& tier,
                                                  int tierIndex, int runNumber) {
    return SharedFeatureBaseEvent(NameClaimed, challenge)
        .WithRunInfo(runNumber)
        .WithClaimInfo(GetClaimType(tier), std::ssize(challenge.RewardTiers), tierIndex)
        .WithRequirements(challenge, tier);
}

AnalyticsDataEvent ChallengesSharedEvent::AsOptin(const ChallengeInstanceData& challenge) {
    return SharedFeatureBaseEvent(FeatureOptIn, challenge)
        .WithTierCount(std::ssize(challenge.RewardTiers))
        .WithMultiplier();
}

SharedFeatureClaimType ChallengesSharedEvent::GetClaimType(const RewardTierData& tier) {
    using enum SharedFeatureClaimType;
    if (tier.HasOptionalAd())
        return tier.ClaimedWithOptionalMultiplier ? AdOptional_Accepted : AdOptional_Declined;
    return tier.MustWatchAdToClaim() ? ForcedAd : Default;
}

AnalyticsDataEvent EliteChallengesSharedEvent::AsUnlock(const ChallengeInstanceData& challenge,
                                                        const RewardTierData& tier, int runNumber) {
    return SharedFeatureBaseEvent(NameUnlocked, challenge).WithRunInfo(runNumber).WithRequirements(challenge, tier);
}

AnalyticsDataEvent EliteChallengesSharedEvent::AsClaim(const ChallengeInstanceData& challenge,
                                                       const RewardTierData& tier, int tierIndex, int runNumber) {
    return SharedFeatureBaseEvent(NameClaimed, challenge)
        .WithRunInfo(runNumber)
        .WithClaimInfo(ChallengesSharedEvent::GetClaimType(tier), std::ssize(challenge.EliteChallenge->RewardTiers),
                       tierIndex)
        .WithRequirements(challenge, tier);
}

AnalyticsDataEvent MissionsSharedEvent::AsUnlock(const MissionEntry& mission, int setIndex, int tierCount,
                                                 int runNumber) {
    return SharedFeatureBaseEvent(NameUnlocked, "mission", std::to_string(setIndex))
        .WithRunInfo(runNumber)
        .With("unlock_type", mission.CompletionType)
        .WithTier(tierCount, mission.Index)
        .WithRequirements(mission);
}

AnalyticsDataEvent MissionsSharedEvent::AsClaim(const MissionEntry& mission, int setIndex, int tierCount,
                                                SharedFeaturePlacementType placement, int runNumber) {
    return SharedFeatureBaseEvent(NameClaimed, "mission", std::to_string(setIndex))
        .WithRunInfo(runNumber)
        .WithClaimInfo(SharedFeatureClaimType::Default, tierCount, mission.Index, placement)
        .WithRequirements(mission);
}

AnalyticsDataEvent SeasonHuntSharedEvent::AsUnlock(std::string_view huntId, int tierCount, int tierIndex, int runNumber,
                                                   bool keyUnlocked) {
    return SharedFeatureBaseEvent(NameUnlocked, "seasonHunt", huntId)
        .WithRunInfo(runNumber)
        .With("unlock_type", keyUnlocked ? "Keys" : "TokenPickups")
        .WithTier(tierCount, tierIndex)
        .WithPlacement();
}

AnalyticsDataEvent SeasonHuntSharedEvent::AsClaim(std::string_view huntId, int tierCount, int tierIndex,
                                                  int runNumber) {
    return SharedFeatureBaseEvent(NameClaimed, "seasonHunt", huntId)
        .WithRunInfo(runNumber)
        .WithClaimInfo(SharedFeatureClaimType::Default, tierCount, tierIndex);
}

AnalyticsDataEvent CalendarSharedEvent::AsClaim(const CalendarInstanceData& calendar, CalendarClaimMethod claimMethod,
                                                int tierIndex) {
    using enum SharedFeatureClaimType;
    const auto claimType = claimMethod == CalendarClaimMethod::LateAds        ? ForcedAd
                           : claimMethod == CalendarClaimMethod::LateCurrency ? ForcePaid
                                                                              : Default;
    return SharedFeatureBaseEvent(NameClaimed, "dailyLogin", calendar.CalendarID)
        .WithGameNumber()
        .WithClaimInfo(claimType, std::ssize(calendar.DailyRewardStates), tierIndex);
}

AnalyticsDataEvent CalendarSharedEvent::AsMegaRewardClaim(const CalendarInstanceData& calendar,
                                                          CalendarClaimMethod claimMethod) {
    constexpr int MegaRewardTier = 999;
    return AsClaim(calendar, claimMethod, MegaRewardTier);
}

} // namespace VORN::Tarnox
