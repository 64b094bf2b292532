#pragma once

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

} // namespace VORN
