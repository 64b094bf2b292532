/*
 * Generates the sequence from a state of 624 words, which Twist renews in place and NextUint reads
 * one by one, scrambling each word on the way out.
 */
#include "foundation/random/MTRandomGen.h"
#include "core/Exception.h"

namespace VORN {

MTRandomGen::MTRandomGen(std::uint32_t seed, int increment)
    : _initialSeed(seed != 0 ? seed : 1337), _randomIncrement(static_cast<std::uint32_t>(increment)) {
    if (increment < 0) {
        throw ArgumentException("The number of values drawn must not be negative.");
    }
    _mt[0] = _initialSeed;
    // Each word is a multiple of the one before, so a zero seed would leave the whole state zero;
    // hence its replacement above.
    for (std::size_t i = 1; i < N; ++i) {
        _mt[i] = _mt[i - 1] * 69069;
    }
    // Skips ahead without drawing: an increment of 1300 takes three twists and sets _mti to 52, as
    // 1300 draws would.
    for (std::size_t twists = 0; twists <= _randomIncrement / N; ++twists) {
        Twist();
    }
    _mti = _randomIncrement % N;
}

void MTRandomGen::Twist() {
    constexpr std::uint32_t UPPER_MASK = 0x80000000;
    constexpr std::uint32_t LOWER_MASK = 0x7fffffff;
    constexpr std::array<std::uint32_t, 2> MAG01{0, 0x9908b0df};
    // The order matters: later words mix in words already renewed in this pass.
    for (std::size_t i = 0; i < N; ++i) {
        const std::uint32_t y = (_mt[i] & UPPER_MASK) | (_mt[(i + 1) % N] & LOWER_MASK);
        _mt[i] = _mt[(i + M) % N] ^ (y >> 1) ^ MAG01[y & 1];
    }
}

std::uint32_t MTRandomGen::NextUint() {
    if (_mti == N) {
        Twist();
        _mti = 0;
    }
    std::uint32_t y = _mt[_mti++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680;
    y ^= (y << 15) & 0xefc60000;
    y ^= y >> 18;

    ++_randomIncrement;
    OnRandomIncrementChanged.Raise(SeedIncrement());
    return y;
}

} // namespace VORN
