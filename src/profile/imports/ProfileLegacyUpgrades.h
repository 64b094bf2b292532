#pragma once

#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/WalletModel.h"
#include "records/events/MissionsModel.h"

namespace VORN::Tarnox {

struct ProfileLegacyUpgrades {
    bool DoubleCoinsActive = false;
    OrderedMap<std::string, int> PowerupLevels;
};

} // namespace VORN::Tarnox
