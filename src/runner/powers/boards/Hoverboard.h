#pragma once

#include "core/Ref.h"

namespace VORN::Tarnox {

class HoverboardAnimationData;
enum class HoverboardPowerType;

/// A board as a run uses it.
// TODO(boards): the powers that it gives.
struct Hoverboard {
    bool HasPower(HoverboardPowerType) const { return false; }

    Ref<HoverboardAnimationData> AnimationData;
};

} // namespace VORN::Tarnox
