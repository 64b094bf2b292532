#pragma once

#include <cstdint>
#include <string>

namespace VORN::Tarnox {

struct LeaderboardEntryData {
    std::string Name;  ///< The rival's shown name, as is.
    int64_t Score = 0; ///< 0 or more.
};

} // namespace VORN::Tarnox
