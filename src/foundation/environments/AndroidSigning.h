#pragma once

#include <array>

#include "foundation/environments/IdValue.h"

namespace VORN::Build {

struct AndroidSigning : IdValue<AndroidSigning> {
    static AndroidSigning Development() { return {{"development"}}; }
    static AndroidSigning Upload() { return {{"upload"}}; }
    static AndroidSigning Default() { return Development(); }
    static auto All() { return std::array{Development(), Upload()}; }
};

} // namespace VORN::Build
