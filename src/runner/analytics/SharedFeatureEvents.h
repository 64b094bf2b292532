#pragma once

#include "records/analytics/SharedFeaturePlacementType.h"
#include "services/analytics/AnalyticsDataEvent.h"

// The three events through which every feature with reward tiers reports alike, so that they can be compared: a tier
// reached, a reward claimed, a feature joined. Each function gives a finished event, and needs an active profile.

namespace VORN::Tarnox {

enum class CalendarClaimMethod;
class ChallengeInstanceData;
struct CalendarInstanceData;
struct MissionEntry;
struct RewardTierData;

enum class SharedFeatureClaimType { Default, ForcedAd, AdOptional_Accepted, AdOptional_Declined, ForcePaid };
/// What a tier's goal counts; sent by name.
enum class SharedFeatureRequirementType { Coins, Points, Tokens, Percent };
/// How a season hunt tier was reached; sent by name.
enum class SharedUnlockType { TokenPickups, Keys };

namespace ChallengesSharedEvent {
/// The requirement type that the challenge reward events of the run send.
inline constexpr const char* ScoreThreshold = "score_threshold";
AnalyticsDataEvent AsUnlock(const ChallengeInstanceData& challenge, const RewardTierData& tier, int tierIndex,
                            int runNumber);
AnalyticsDataEvent AsClaim(const ChallengeInstanceData& challenge, const RewardTierData& tier, int tierIndex,
                           int runNumber);
AnalyticsDataEvent AsOptin(const ChallengeInstanceData& challenge);
SharedFeatureClaimType GetClaimType(const RewardTierData& tier);
/// Coins for a challenge that counts coins, Points for any other.
SharedFeatureRequirementType GetRequirementType(const ChallengeInstanceData& challenge);
} // namespace ChallengesSharedEvent

namespace EliteChallengesSharedEvent {
AnalyticsDataEvent AsUnlock(const ChallengeInstanceData& challenge, const RewardTierData& tier, int runNumber);
AnalyticsDataEvent AsClaim(const ChallengeInstanceData& challenge, const RewardTierData& tier, int tierIndex,
                           int runNumber);
} // namespace EliteChallengesSharedEvent

/// `setIndex` counts from 1; `tierCount` is the number of missions in the set.
namespace MissionsSharedEvent {
AnalyticsDataEvent AsUnlock(const MissionEntry& mission, int setIndex, int tierCount, int runNumber);
AnalyticsDataEvent AsClaim(const MissionEntry& mission, int setIndex, int tierCount,
                           SharedFeaturePlacementType placement, int runNumber);
} // namespace MissionsSharedEvent

namespace SeasonHuntSharedEvent {
inline constexpr const char* SeasonHuntID = "seasonHunt";
SharedUnlockType GetUnlockType(bool keyUnlocked);
AnalyticsDataEvent AsUnlock(std::string_view huntId, int tierCount, int tierIndex, int runNumber, bool keyUnlocked);
AnalyticsDataEvent AsClaim(std::string_view huntId, int tierCount, int tierIndex, int runNumber);
} // namespace SeasonHuntSharedEvent

namespace CalendarSharedEvent {
AnalyticsDataEvent AsClaim(const CalendarInstanceData& calendar, CalendarClaimMethod claimMethod, int tierIndex);
AnalyticsDataEvent AsMegaRewardClaim(const CalendarInstanceData& calendar, CalendarClaimMethod claimMethod);
} // namespace CalendarSharedEvent

} // namespace VORN::Tarnox
