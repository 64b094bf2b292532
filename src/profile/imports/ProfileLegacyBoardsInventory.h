#pragma once

#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/OwnedBoardEntryV1.h"

namespace VORN::Tarnox {

struct ProfileLegacyBoardsInventory {
    std::string SelectedBoard;
    std::vector<Shared<OwnedBoardEntryV1>> OwnedBoards;
};

} // namespace VORN::Tarnox
