#pragma once

#include "core/Event.h"
#include "core/Ref.h"

namespace VORN::Tarnox {

// TODO(achievements): tiers and goals.
class Achievement {
public:
    int Progress = 0;

    bool IsGoalReached() const { return false; }
    std::string NotificationPath() const { return {}; }
};

/// Tracks achievements and trophies. Owned by `AppManagers`.
// TODO(achievements): the manager itself; until then it answers as if the feature had nothing on.
class AchievementsManager : public Trackable {
public:
    void SaveState() {}
    void Initialize() {}
    /// Null when the game data has none of that type.
    Shared<Achievement> GetAchievement(std::string_view type) const { return nullptr; }
    std::vector<Shared<Achievement>> GetAchievements() const { return {}; }
    /// Its tier has been collected.
    bool IsAchievementCompleted(const Achievement&) const { return false; }

    Event<> AchievementsUpdated;
    Event<> AchievementsStateSaved;
};

} // namespace VORN::Tarnox
