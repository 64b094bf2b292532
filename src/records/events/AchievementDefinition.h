#pragma once

#include <string_view>

namespace VORN::Tarnox {

/// The built-in attributes of a known achievement type.
struct AchievementDefinition {
    static constexpr int None = 0;
    static constexpr int Facebook = 2;      ///< Needs social rewards to be allowed, and a connection.
    static constexpr int SingleRun = 4;     ///< Reset at each run's start.
    static constexpr int TimeBased = 8;     ///< The goal is in seconds, shown as minutes.
    static constexpr int Trophy = 16;       ///< Follows the trophy set that has the type as its id.
    static constexpr int KeepProgress = 32; ///< Collecting a tier does not reset the progress.
    static constexpr int Exact = 64;        ///< A run's count must equal the goal.

    std::string_view StringId;
    int Attributes = None;

    /// Null for a type without one.
    static const AchievementDefinition* Get(std::string_view id);
};

} // namespace VORN::Tarnox
