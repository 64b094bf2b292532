/*
 * Ties a hoverboard power type to two pause group names, with None as the default type.
 */
#pragma once

#include "meta/crew/BoardPowerVisuals.h"

namespace VORN::Tarnox {

struct CustomHoverboardPowerConfigMapping {
    HoverboardPowerType PowerType = HoverboardPowerType::None;
    std::string PauseGroupName;
    std::string PausedByGroupName;
};

} // namespace VORN::Tarnox
