#pragma once

#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

/// Makes the box screen open the player's pending boxes one after another.
struct OpenLootboxStateInfo : StateInfo {
    bool GoThroughQueue = true;
};

} // namespace VORN::Tarnox
