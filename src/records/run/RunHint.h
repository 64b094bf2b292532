#pragma once

#include <any>
#include <string>

namespace VORN::Tarnox {

enum class RunHintCondition { None, NotOnHoverboard };

/// A hint that the HUD shows during a run while its condition holds.
struct RunHint {
    RunHintCondition Condition = RunHintCondition::None;
    std::string TextKey;
    std::string VisualId;
    int Priority = 0; ///< The lower comes first.
    std::any Context; ///< What the hint belongs to, such as a `Shared<ChallengeInstanceData>`; not stored.

    bool operator<(const RunHint& other) const { return Priority < other.Priority; }
};

} // namespace VORN::Tarnox
