#pragma once

#include "core/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"
#include "engine/ui/input/PointerEvents.h"
#include "meta/menus/rewards/RewardSlice.h"
#include "records/economy/Currency.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

/// On every box model: plays its squeeze and its opening.
class MenuLootboxController final : public Component {
public:
    bool HasStars() const { return _hasStars; }
    void SqueezeBox();
    void OpenBox();
    /// Hurries the outgoing box along.
    void OverrideOnSpeedup();

private:
    VORN_REFLECTED;

    Ref<Animator> _animator;
    float _animatorBoostSpeed = 3.0f; ///< The animation's rate once hurried; 1 leaves it.
    bool _hasStars = false;           ///< The screen lights its stars for this box.
};

} // namespace VORN::Tarnox
