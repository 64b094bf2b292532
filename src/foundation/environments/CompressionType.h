/*
 * Defines the compression choices as text ids, with lookups inherited from IdValue.
 */
#pragma once

#include <array>

#include "foundation/environments/IdValue.h"

namespace VORN::Build {

struct CompressionType : IdValue<CompressionType> {
    static CompressionType Default() { return {{"Default"}}; }
    static CompressionType LZ4() { return {{"LZ4"}}; }
    static CompressionType LZ4HC() { return {{"LZ4HC"}}; }
    // The order sets the indexes: LZ4 is 1 and LZ4HC is 2.
    static auto All() { return std::array{Default(), LZ4(), LZ4HC()}; }
};

} // namespace VORN::Build
