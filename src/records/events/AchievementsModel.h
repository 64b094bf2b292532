#pragma once

#include "records/profile/ModelBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

struct AchievementState {
    std::string Type;
    int Progress = 0;
    int Tier = 0; ///< How many tiers were collected.

    /// Keeps the larger progress and the larger tier, each on its own.
    void Merge(const AchievementState& other);
};

/// The player's progress in each achievement.
class AchievementsModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "achievements.json";

    std::string_view Identifier() const override { return "achievements"; }
    std::string_view FileName() const override { return FilePath; }

    Shared<AchievementState> GetByType(std::string_view type) const;

    std::vector<Shared<AchievementState>> Achievements;
};

} // namespace VORN::Tarnox
