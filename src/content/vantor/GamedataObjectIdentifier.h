/*
 * Identifies one object within a set; equality compares all five strings, but the text form shows
 * only file and hash.
 */
#pragma once

#include <string>

namespace VORN::Vantor {

struct GamedataObjectIdentifier {
    std::string ToString() const { return File + "@" + Hash; }
    bool operator==(const GamedataObjectIdentifier&) const = default;

    std::string Game;
    std::string Set;
    std::string Name;
    std::string File;
    std::string Hash;
};

} // namespace VORN::Vantor
