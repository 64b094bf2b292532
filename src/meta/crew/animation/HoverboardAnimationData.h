#pragma once

#include <span>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/EngineEvent.h"
#include "engine/scene/Object.h"
#include "meta/crew/animation/AnimatorStateConstraints.h"
#include "meta/crew/animation/ConstrainedAnimationSelector.h"

namespace VORN::Tarnox {

/// The clips that suit one board.
class HoverboardAnimationData final : public DataAsset {
public:
    /// Null when the state is not listed.
    const AnimatorStateConstraints* GetAnimationsForState(std::string_view state) const;
    void RemoveState(std::string_view state);
    /// Selectors of states that are not listed keep the constraints that they have.
    void UpdateAnimationConstraints(std::span<ConstrainedAnimationSelector* const> selectors) const;

    std::vector<AnimatorStateConstraints> States;
};

} // namespace VORN::Tarnox
