#pragma once

#include <string>
#include <vector>

namespace VORN::Tarnox {

struct DefaultBoardsData {
    std::vector<std::string>
        StartingBoardIDs; ///< "board" or "board.upgrade". The first is selected whole, so it must be a plain board.
};

} // namespace VORN::Tarnox
