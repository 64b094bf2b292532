/*
 * Draws from EngineRandom behind the IRandomGen interface. DefaultRandom wraps one such source in
 * a VornRandom, built on the first call and shared by later ones.
 */
#include "foundation/random/EngineRandomGen.h"

#include <limits>

#include "core/EngineRandom.h"
#include "foundation/random/VornRandom.h"

namespace VORN {

VornRandom& EngineRandomGen::DefaultRandom() {
    static VornRandom random(std::make_shared<EngineRandomGen>());
    return random;
}

std::uint32_t EngineRandomGen::NextUint() {
    using Limits = std::numeric_limits<int>;
    // The cast keeps the bits of a negative draw: -1 becomes 4294967295.
    return static_cast<std::uint32_t>(EngineRandom::Range(Limits::min(), Limits::max()));
}

float EngineRandomGen::NextFloat() {
    return EngineRandom::Value();
}

} // namespace VORN
