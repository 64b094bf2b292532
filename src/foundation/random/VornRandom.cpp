#include "foundation/random/VornRandom.h"

#include "core/DateTime.h"
#include "foundation/random/MTRandomGen.h"

#include <limits>

namespace VORN {

namespace {

constexpr std::uint32_t LargestValue = std::numeric_limits<std::uint32_t>::max();
} // namespace

VornRandom::VornRandom() : VornRandom(DateTime::Now().Ticks() % LargestValue) {}

VornRandom::VornRandom(std::int64_t seed)
    : _randomGen(std::make_shared<MTRandomGen>(static_cast<std::uint32_t>(seed))) {}

int VornRandom::Range(int min, int max) {
    if (min >= max) {
        return min;
    }
    // The limit itself is accepted. That is a hair off uniform, but seeded sequences depend on which values are
    // redrawn.
    const auto span = static_cast<std::uint32_t>(std::int64_t{max} - min);
    const std::uint32_t limit = LargestValue - LargestValue % span;
    std::uint32_t value = NextUint();
    while (value > limit) {
        value = NextUint();
    }
    return static_cast<int>(std::int64_t{min} + value % span);
}

} // namespace VORN
