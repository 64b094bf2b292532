#pragma once

#include "profile/storage/ProfileProvider.h"

// The import of the two formats that came before one file for each model. Both need the game data to be installed
// when they migrate, and both leave the old file where it is.

namespace VORN::Tarnox {

struct MorveCloudSave;

/// Gives an importing player the coin doubler that they had bought.
void GrantDoubleCoins(UpgradesModel& upgrades);

namespace MorveProfileMigrator {
/// Characters and boards that the game no longer has are skipped with a warning.
Shared<ProfileModel> ToProfileModel(const MorveCloudSave& cloudSave);
} // namespace MorveProfileMigrator

} // namespace VORN::Tarnox
