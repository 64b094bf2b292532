#pragma once

#include <string>

namespace VORN::Tarnox {

enum class TemporaryMultiplierType { Default, Character, Hoverboard };

/// A score multiplier that a live event adds for running with a character or a board.
struct TemporaryMultiplierData {
    /// Required; `Default`, or an unknown name, adds nothing.
    TemporaryMultiplierType Type = TemporaryMultiplierType::Default;
    std::string Id; ///< Required; the character's or board's id.
    int Value = 0;  ///< Required; added to the score multiplier; 1 or more.
};

} // namespace VORN::Tarnox
