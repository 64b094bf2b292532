#pragma once

#include <string>

namespace VORN::Tarnox {

struct FPSSample {
    float Time = 0;       ///< Seconds of tracked time.
    float CurrentFPS = 0; ///< The monitor's, as the sample was taken.
    std::string ChunkName;
    int RunNumber = 0; ///< The player's runs ended when it was taken.
};

} // namespace VORN::Tarnox
