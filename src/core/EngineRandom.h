#pragma once

#include <cstdint>

/// The engine's shared source of chance, for looks and sounds. Decisions that must repeat use a VornRandom.
/// It is seeded anew in every process. Main thread only.
namespace VORN::EngineRandom {

void Seed(std::uint32_t seed);
/// From 0 to 1.
float Value();
/// `max` is excluded; an empty range gives `min`.
int Range(int min, int max);
float Range(float min, float max);

} // namespace VORN::EngineRandom
