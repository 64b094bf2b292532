/*
 * Keeps owned boards in their V1 shape, which the migrator upgrades later.
 */
#pragma once

#include "records/crew/BoardsInventoryModel.h"

namespace VORN::Tarnox {

struct ProfileLegacyBoardsInventory {
    std::string SelectedBoard;
    std::vector<Shared<OwnedBoardEntryV1>> OwnedBoards;
};

} // namespace VORN::Tarnox
