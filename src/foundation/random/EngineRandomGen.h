#pragma once

#include <cstdint>

#include "foundation/random/IRandomGen.h"

namespace VORN {

class VornRandom;

/// Draws from the engine's shared source, for choices that need not repeat.
class EngineRandomGen final : public IRandomGen {
public:
    static VornRandom& DefaultRandom();

    std::uint32_t NextUint() override;
    float NextFloat();
};

} // namespace VORN
