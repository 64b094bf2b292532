/*
 * Holds a character's outfits as plain ids, with no expiration for each.
 */
#pragma once

#include <string>
#include <vector>

namespace VORN::Tarnox {

struct OwnedCharacterStateV1 {
    std::string ID;
    std::vector<std::string> OwnedOutfits;
    std::string LastSelectedOutfit;
};

} // namespace VORN::Tarnox
