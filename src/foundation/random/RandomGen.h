#pragma once

#include "core/Event.h"

#include <array>
#include <cstdint>
#include <memory>

namespace VORN {

class VornRandom;

/// A source of 32-bit values for a VornRandom. Used by one thread at a time.
class IRandomGen {
public:
    virtual ~IRandomGen() = default;
    virtual std::uint32_t NextUint() = 0;
};

/// A source whose position is fully described by its seed and the number of values drawn.
class IMTRandomGen : public IRandomGen {
public:
    virtual std::uint32_t Seed() const = 0;
    virtual int SeedIncrement() const = 0;
};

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

/// Draws from the engine's shared source, for choices that need not repeat.
class EngineRandomGen final : public IRandomGen {
public:
    static VornRandom& DefaultRandom();

    std::uint32_t NextUint() override;
    float NextFloat();
};

/// Stands in until a shared seed is known, and reports every draw as an error.
class UnsyncedMTRandomGen final : public IMTRandomGen {
public:
    std::uint32_t NextUint() override;
    std::uint32_t Seed() const override { return _gen.Seed(); }
    int SeedIncrement() const override { return _gen.SeedIncrement(); }

private:
    MTRandomGen _gen{666};
};

/// Logs every value of another source, to find where two runs part.
class LoggingRandomGen final : public IMTRandomGen {
public:
    explicit LoggingRandomGen(std::shared_ptr<IMTRandomGen> gen) : _gen(std::move(gen)) {}

    std::uint32_t NextUint() override;
    std::uint32_t Seed() const override { return _gen->Seed(); }
    int SeedIncrement() const override { return _gen->SeedIncrement(); }

private:
    std::shared_ptr<IMTRandomGen> _gen;
};

} // namespace VORN
