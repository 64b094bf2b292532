#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Event.h"
#include "core/Ref.h"
#include "records/events/AchievementData.h"

namespace VORN::Tarnox {

/// One achievement as the game runs it: its data, the tier that it is on, that tier's goal and reward, and the
/// progress. Built by `AchievementsManager` from the game data and the saved state; rebuilt at each profile load, merge
/// and game-data processing, so hold the type, not the object, across those.
class Achievement {
public:
    static constexpr int MaximumTiers = 4;

    Shared<AchievementData> Definition;
    int Goal = 0;                      ///< Of the current tier.
    int Progress = 0;                  ///< In the goal's unit.
    int SingleRunProgress = 0;         ///< This run's, for a single-run achievement.
    int CurrentTier = 0;               ///< Tiers collected, 0 to 4; 4 is complete.
    Shared<RewardItemData> NextReward; ///< The current tier's.
    std::vector<int> TierGoals;
    int NotifiedTier = -1;   ///< The highest tier already announced.
    float ProgressRatio = 0; ///< Towards the current goal, 0 to 1.

    const std::string& Type() const { return Definition->Type; }
    bool IsTierCompleted() const;
    /// Its current tier can be collected.
    bool IsGoalReached() const { return IsTierCompleted() && !IsAchievementCompleted(); }
    bool IsAchievementCompleted() const { return CurrentTier >= MaximumTiers; }
    bool IsLastTier() const { return CurrentTier == MaximumTiers - 1; }
    /// The first tier whose goal is above the progress; the number of tiers plus 1 when all are reached.
    int GetCurrentActiveTier() const;
    bool HasJustCompletedTier() const;
    /// "quests.achievements.<type><tier>".
    std::string NotificationPath() const;
    /// Negative when this one is listed first: open before complete, ready to collect first, then by tier, progress
    /// and type.
    int CompareTo(const Achievement& other) const;

    bool RequiresFacebook() const { return Definition->RequiresFacebook(); }
    bool IsSingleRun() const { return Definition->IsSingleRun(); }
    bool IsTimeBased() const { return Definition->IsTimeBased(); }
    bool IsTrophy() const { return Definition->IsTrophy(); }
    bool KeepsProgressBetweenTiers() const { return Definition->KeepsProgressBetweenTiers(); }
    bool IsTrackedExactly() const { return Definition->IsTrackedExactly(); }
};

} // namespace VORN::Tarnox
