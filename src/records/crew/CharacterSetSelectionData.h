#pragma once

#include <string>

namespace VORN::Tarnox {

struct CharacterSetSelectionData {
    std::string Set; ///< The key of a `CharacterSetData`.
    int Index = 0;   ///< The filler that takes the first free place, counted round the filler set; any integer.
};

} // namespace VORN::Tarnox
