#pragma once

#include <array>
#include <cstdint>

#include "core/Event.h"
#include "foundation/random/IMTRandomGen.h"

namespace VORN {

/// The Mersenne Twister with the seeding of its first publication. Stored seeds rely on its exact sequence, which is
/// not std::mt19937's.
class MTRandomGen final : public IMTRandomGen {
public:
    /// Continues the sequence of `seed` after `increment` values, which must not be negative. Seed 0 stands for 1337.
    explicit MTRandomGen(std::uint32_t seed, int increment = 0);

    std::uint32_t NextUint() override;
    std::uint32_t Seed() const override { return _initialSeed; }
    int SeedIncrement() const override { return static_cast<int>(_randomIncrement); }

    /// Raised by every draw, with the new count.
    Event<int> OnRandomIncrementChanged;

private:
    static constexpr std::size_t N = 624;
    static constexpr std::size_t M = 397;

    void Twist();

    std::array<std::uint32_t, N> _mt{};
    std::size_t _mti = 0;
    std::uint32_t _initialSeed;
    std::uint32_t _randomIncrement;
};

} // namespace VORN
