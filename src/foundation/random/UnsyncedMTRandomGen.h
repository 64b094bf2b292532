#pragma once

#include <cstdint>

#include "foundation/random/MTRandomGen.h"

namespace VORN {

/// Stands in until a shared seed is known, and reports every draw as an error.
class UnsyncedMTRandomGen final : public IMTRandomGen {
public:
    std::uint32_t NextUint() override;
    std::uint32_t Seed() const override { return _gen.Seed(); }
    int SeedIncrement() const override { return _gen.SeedIncrement(); }

private:
    MTRandomGen _gen{666};
};

} // namespace VORN
