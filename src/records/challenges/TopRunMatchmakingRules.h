#pragma once

#include "core/OrderedMap.h"

#include <string>

namespace VORN::Tarnox {

struct TopRunMatchmakingRules {
    /// By bracket id, the most players it takes; absent or 0 for no limit. A bracket named here is part of the week.
    OrderedMap<std::string, int> bracketMaxUsers;
};

} // namespace VORN::Tarnox
