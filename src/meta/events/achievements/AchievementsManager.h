#pragma once

#include "core/Event.h"
#include "core/Ref.h"
#include "foundation/logging/ILogChannel.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogChannels.h"
#include "meta/events/achievements/Achievement.h"
#include "records/events/AchievementData.h"
#include "records/events/TrophyData.h"

#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// Builds the achievements from the game data and the saved `AchievementsModel`, collects a finished tier and writes
/// progress back. Owned by `AppManagers`, as `AppManagers::Achievements()`; main thread only.
class AchievementsManager : public Trackable {
public:
    void Initialize();
    void PrepareAchievements();
    /// Pays the tier of the achievement of that type and moves it on; only a completed tier below the last one pays,
    /// so a second call, or one after the list was rebuilt, pays nothing.
    void CollectAchievement(std::string_view type);
    void CollectAchievement(const Achievement& achievement) { CollectAchievement(achievement.Type()); }
    void SaveState();

    /// Null when the game data has none of that type.
    Shared<Achievement> GetAchievement(std::string_view type) const;
    /// In the order of the game data.
    const std::vector<Shared<Achievement>>& AllAchievements() const { return _achievements; }
    /// All its tiers have been collected.
    bool IsAchievementCompleted(const Achievement& achievement) const { return achievement.IsAchievementCompleted(); }

    std::vector<Shared<TrophyData>> GetTrophySets() const;
    Shared<TrophyData> GetTrophySet(std::string_view setId) const;
    std::vector<std::string> GetAllTrophyTargets() const;
    /// 1 when the set is complete, else 0; 0 with an error for a set that cannot be read.
    int GetTrophyAchievementProgress(std::string_view setId) const;
    void RefreshProgressRatios();
    /// 0 to 1; 1 when there is nothing to reach (a goal of 0, or an empty trophy set).
    float GetProgressRatio(const Achievement& achievement) const;

    Event<> AchievementsUpdated;
    Event<> AchievementsStateSaved;

private:
    /// The owned boards' achievement follows the inventory.
    void CountOwnedBoards();

    std::vector<Shared<Achievement>> _achievements;
    Log _logger = LogChannels::Engine("AchievementsManager", LogLevel::Error | LogLevel::Warning);
};

} // namespace VORN::Tarnox
