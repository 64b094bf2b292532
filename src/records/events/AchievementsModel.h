#pragma once

#include "records/events/AchievementState.h"
#include "records/profile/ModelBase.h"

#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// The player's progress in each achievement.
class AchievementsModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "achievements.json";

    std::string_view Identifier() const override { return "achievements"; }
    std::string_view FileName() const override { return FilePath; }

    Shared<AchievementState> GetByType(std::string_view type) const;

    std::vector<Shared<AchievementState>> Achievements; ///< One per type; of a type listed twice the first is found.
};

} // namespace VORN::Tarnox
