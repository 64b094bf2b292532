#pragma once

#include <string>

namespace VORN::Tarnox {

/// What a score was made with.
struct TopRunScoreMetadata {
    int Multiplier = 0;
    std::string Board;
    std::string Character;
};

} // namespace VORN::Tarnox
