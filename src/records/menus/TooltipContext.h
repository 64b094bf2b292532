#pragma once

#include "records/menus/TooltipEntry.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// The tooltips of one screen, in the order in which they are tried.
struct TooltipContext {
    std::string Id; ///< The context's name; read by nothing, the map's key counts.
    /// Tooltips each time the screen tries them, one per button; 0 or less still shows one.
    int MaxTooltipsPerSession = 0;
    std::vector<TooltipEntry> Entries; ///< In the order tried.
};

} // namespace VORN::Tarnox
