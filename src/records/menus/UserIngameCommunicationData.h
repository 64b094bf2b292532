#pragma once

#include "core/OrderedMap.h"
#include "records/menus/TooltipContext.h"

#include <string>

namespace VORN::Tarnox {

/// The game-data section "userIngameCommunication".
struct UserIngameCommunicationData {
    /// Required. By the name of a slice; a slice without one shows no tooltip.
    OrderedMap<std::string, TooltipContext> Tooltips;
};

} // namespace VORN::Tarnox
