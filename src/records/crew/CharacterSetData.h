#pragma once

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// The characters that a hunt or a recurring event goes through.
struct CharacterSetData {
    const std::string& JsonKey() const { return ID; }

    std::string ID;                      ///< Unique among the sets.
    std::vector<std::string> Characters; ///< Character ids, in hunt order.
};

} // namespace VORN::Tarnox
