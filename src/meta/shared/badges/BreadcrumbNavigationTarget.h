#pragma once

#include "ui/navigation/NavigationManager.h"

#include <string>

namespace VORN::Tarnox {

/// Where a badge leads: a path and the view that it opens.
struct BreadcrumbNavigationTarget {
    std::string PathFilter;
    Tarnox::ViewConfigId ViewConfigId; ///< Required.
};

} // namespace VORN::Tarnox
