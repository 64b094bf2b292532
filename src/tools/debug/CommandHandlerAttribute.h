#pragma once

#include "core/Type.h"

#include <string>

namespace VORN::Tarnox {

/// Marks a console command; this build registers none.
struct CommandHandlerAttribute : Attribute {
    std::string Name;
    std::string Description;
};

} // namespace VORN::Tarnox
