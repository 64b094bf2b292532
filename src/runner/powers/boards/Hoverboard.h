#pragma once

#include "core/Ref.h"

namespace VORN::Tarnox {

class HoverboardAnimationData;

/// A board as a run uses it.
// TODO(boards): the powers that it gives.
struct Hoverboard {
    Ref<HoverboardAnimationData> AnimationData;
};

} // namespace VORN::Tarnox
