#pragma once

#include <typeindex>
#include <unordered_map>

#include "ui/navigation/NavigationContext.h"

namespace VORN::Tarnox {

/// Marks a go-back in the navigation queue.
struct GoBackNavigationContext final : NavigationContext {
    GoBackNavigationContext() : NavigationContext(std::string()) {}
};

} // namespace VORN::Tarnox
