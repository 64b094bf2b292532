/*
 * Holds a board selection and the owned boards by string key, one entry to a key. Unlike in
 * `BoardsInventoryModel`, the boards carry no expiry.
 */
#pragma once

#include "records/crew/OwnedBoardEntryV1.h"
#include "records/profile/ExpirableValue.h"
#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

class BoardsInventoryModelV2 : public ModelBase {
public:
    std::string_view Identifier() const override { return "boards"; }
    std::string_view FileName() const override { return {}; }

    std::string SelectedBoard;
    OrderedMap<std::string, Shared<OwnedBoardEntryV1>> OwnedBoards;
};

} // namespace VORN::Tarnox
