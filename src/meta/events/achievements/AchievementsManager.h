#pragma once

#include "core/Event.h"
#include "core/Ref.h"

namespace VORN::Tarnox {

// TODO(achievements): tiers and goals.
class Achievement {
public:
    int Progress = 0;
};

/// Tracks achievements and trophies. Owned by `AppManagers`.
// TODO(achievements): the manager itself; until then it answers as if the feature had nothing on.
class AchievementsManager : public Trackable {
public:
    void SaveState() {}
    void Initialize() {}
    /// Null when the game data has none of that type.
    Shared<Achievement> GetAchievement(std::string_view type) const { return nullptr; }

    Event<> AchievementsUpdated;
};

} // namespace VORN::Tarnox
