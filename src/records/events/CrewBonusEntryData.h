#pragma once

#include <string>

namespace VORN::Tarnox {

struct CrewBonusEntryData {
    std::string CrewId; ///< "character.outfit" or "board.upgrade"; an item the player lacks, or unknown, adds nothing.
    int Bonus = 0;      ///< Added to the score multiplier while the player owns the item; may be negative.
};

} // namespace VORN::Tarnox
