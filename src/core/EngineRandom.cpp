/*
 * Draws from one Mersenne Twister created on first use, so seeding it makes the draws that follow
 * repeatable, and each draw shifts what later callers get.
 */
#include "core/EngineRandom.h"

#include <random>

namespace VORN::EngineRandom {

namespace {

std::mt19937& Source() {
    static std::mt19937 source{std::random_device()()};
    return source;
}

} // namespace

void Seed(std::uint32_t seed) {
    Source().seed(seed);
}

float Value() {
    return std::uniform_real_distribution<float>()(Source());
}

int Range(int min, int max) {
    // The distribution includes both bounds, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return min < max ? std::uniform_int_distribution(min, max - 1)(Source()) : min;
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

} // namespace VORN::EngineRandom
