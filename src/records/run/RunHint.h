#pragma once

#include <any>
#include <string>

namespace VORN::Tarnox {

enum class RunHintCondition { None, NotOnHoverboard };

/// A hint that the HUD shows during a run while its condition holds.
struct RunHint {
    /// By name: when it shows; None, or an unknown name, leaves the hint out.
    RunHintCondition Condition = RunHintCondition::None;
    std::string TextKey;  ///< A text key; empty shows the picture alone.
    std::string VisualId; ///< One of the HUD's hint pictures; an unknown id drops the hint with a warning.
    int Priority = 0;     ///< The lower comes first.
    std::any Context;     ///< What the hint belongs to, such as a `Shared<ChallengeInstanceData>`; not stored.

    bool operator<(const RunHint& other) const { return Priority < other.Priority; }
};

} // namespace VORN::Tarnox
