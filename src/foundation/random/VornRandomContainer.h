#pragma once

#include <concepts>
#include <iterator>
#include <ranges>

#include "foundation/random/VornRandom.h"

namespace VORN {

/// The game's one clock-seeded generator, for decisions that need not repeat. Main thread only.
class VornRandomContainer {
public:
    static VornRandomContainer& Instance();

    /// -1, 0 or 1.
    int RandomLaneNumber() { return static_cast<int>(Random.NextUint() % 3) - 1; }

    VornRandom Random;
};

} // namespace VORN
