/*
 * Holds a board selection and the owned boards as a list, without keys or expiry. Its identifier
 * equals that of `BoardsInventoryModel`.
 */
#pragma once

#include "records/crew/OwnedBoardEntryV1.h"
#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

class BoardsInventoryModelV1 : public ModelBase {
public:
    std::string_view Identifier() const override { return "boards"; }
    std::string_view FileName() const override { return {}; }

    std::string SelectedBoard;
    std::vector<Shared<OwnedBoardEntryV1>> OwnedBoards;
};

} // namespace VORN::Tarnox
