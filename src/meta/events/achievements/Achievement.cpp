/*
 * Works out an achievement's tier state and its place in the list from its progress, goals and
 * collected tiers, without changing any of them.
 */
#include "meta/events/achievements/Achievement.h"

#include <algorithm>

#include "foundation/reporting/TarnoxException.h"
#include "meta/crew/BoardsManager.h"
#include "meta/economy/RewardsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/events/AchievementsModel.h"
#include "records/events/TrophiesModel.h"
#include "services/analytics/AnalyticsManager.h"

namespace VORN::Tarnox {
namespace {

constexpr std::string_view AchievementsNotificationPath = "quests.achievements";
} // namespace

// One achievement.

bool Achievement::IsTierCompleted() const {
    if (IsAchievementCompleted())
        return true;
    // An exactly tracked goal is missed by going past it: with goal 5, progress 6 completes an
    // ordinary tier but not an exact one.
    return IsTrackedExactly() ? Progress == Goal : Progress >= Goal;
}

int Achievement::GetCurrentActiveTier() const {
    // The goals must ascend for the first match to be the right one. With 10, 50, 200 and 500,
    // progress 50 gives 2 and progress 500 gives 5.
    const auto above = std::ranges::find_if(TierGoals, [this](int goal) { return goal > Progress; });
    return above == TierGoals.end() ? static_cast<int>(TierGoals.size()) + 1
                                    : static_cast<int>(above - TierGoals.begin());
}

bool Achievement::HasJustCompletedTier() const {
    return std::ranges::find(TierGoals, Progress) != TierGoals.end();
}

std::string Achievement::NotificationPath() const {
    return Format("{0}.{1}{2}", AchievementsNotificationPath, Type(), CurrentTier);
}

int Achievement::CompareTo(const Achievement& other) const {
    if (IsAchievementCompleted() != other.IsAchievementCompleted())
        return IsAchievementCompleted() ? 1 : -1;
    if (IsTierCompleted() != other.IsTierCompleted())
        return IsTierCompleted() ? -1 : 1;
    if (CurrentTier != other.CurrentTier)
        return CurrentTier > other.CurrentTier ? -1 : 1;
    if (ProgressRatio != other.ProgressRatio)
        return ProgressRatio > other.ProgressRatio ? -1 : 1;
    // Names run in reverse, so "b" is listed before "a"; 0 comes back only for equal types.
    const int byName = Type().compare(other.Type());
    return byName == 0 ? 0 : byName > 0 ? -1 : 1;
}

} // namespace VORN::Tarnox
