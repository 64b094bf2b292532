#pragma once

#include <string>

namespace VORN::Tarnox {

enum class TemporaryMultiplierType { Default, Character, Hoverboard };

/// A score multiplier that a live event adds for running with a character or a board.
struct TemporaryMultiplierData {
    TemporaryMultiplierType Type = TemporaryMultiplierType::Default;
    std::string Id;
    int Value = 0;
};

} // namespace VORN::Tarnox
