/*
 * Pairs achievement progress with the trophy case, which the migrator splits into two models.
 */
#pragma once

#include "profile/imports/ProfileLegacyAchievementState.h"
#include "profile/imports/ProfileLegacyTrophyCase.h"

namespace VORN::Tarnox {

struct ProfileLegacyAchievements {
    std::vector<ProfileLegacyAchievementState> Achievements;
    ProfileLegacyTrophyCase TrophyCase;
};

} // namespace VORN::Tarnox
