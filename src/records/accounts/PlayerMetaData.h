#pragma once

#include <string>

namespace VORN::Tarnox {

struct PlayerMetaData {
    /// The entry's name, such as "score", "multiplier", "character" or "board"; an unknown one is kept and unread.
    std::string key;
    std::string value; ///< Always text; a number that does not parse reads as 0.

    bool operator==(const PlayerMetaData&) const = default;
};

} // namespace VORN::Tarnox
