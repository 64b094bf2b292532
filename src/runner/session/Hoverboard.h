#pragma once

#include "core/Ref.h"
#include "records/crew/BoardData.h"
#include "records/crew/HoverboardPower.h"

#include <algorithm>

namespace VORN::Tarnox {

class HoverboardAnimationData;

/// A board as a run uses it.
struct Hoverboard {
    bool HasPower(HoverboardPowerType type) const {
        return std::ranges::count(Powers, type, &HoverboardPower::PowerType) > 0;
    }

    Ref<HoverboardAnimationData> AnimationData;
    std::vector<HoverboardPower> Powers; ///< Its own, then those of the upgrades that are on.
};

} // namespace VORN::Tarnox
