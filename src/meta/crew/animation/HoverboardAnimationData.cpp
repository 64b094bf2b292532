/*
 * Finds a board's entries by state name and hands them to the selectors of those states.
 */
#include "meta/crew/animation/HoverboardAnimationData.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace VORN::Tarnox {

const AnimatorStateConstraints* HoverboardAnimationData::GetAnimationsForState(std::string_view state) const {
    // The first entry wins if a state is listed twice, whereas `RemoveState` erases them all.
    const auto found = std::ranges::find(States, state, &AnimatorStateConstraints::State);
    // Points into `States`, so adding or removing entries can invalidate the result.
    return found == States.end() ? nullptr : &*found;
}

void HoverboardAnimationData::RemoveState(std::string_view state) {
    std::erase_if(States, [&](const AnimatorStateConstraints& entry) { return entry.State() == state; });
}

void HoverboardAnimationData::UpdateAnimationConstraints(
    std::span<ConstrainedAnimationSelector* const> selectors) const {
    for (ConstrainedAnimationSelector* selector : selectors) {
        // Passing null on would lift the selector's constraints, so a missing entry is skipped.
        if (const AnimatorStateConstraints* constraints = GetAnimationsForState(selector->State()))
            selector->UpdateAnimationConstraints(constraints);
    }
}
VORN_REFLECT(HoverboardAnimationData, DataAsset) {
    FIELD(States);
}

} // namespace VORN::Tarnox
