#pragma once

#include <cstdint>

#include "foundation/random/IRandomGen.h"

namespace VORN {

/// A source whose position is fully described by its seed and the number of values drawn.
class IMTRandomGen : public IRandomGen {
public:
    virtual std::uint32_t Seed() const = 0;
    virtual int SeedIncrement() const = 0;
};

} // namespace VORN
