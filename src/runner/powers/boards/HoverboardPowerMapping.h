/*
 * Pairs a type of board power with the effect that stands for it.
 */
#pragma once

#include "meta/crew/BoardPowerVisuals.h"

namespace VORN::Tarnox {

class PowerEffect;

struct HoverboardPowerMapping {
    HoverboardPowerType PowerType = HoverboardPowerType::None;
    Ref<Tarnox::PowerEffect> PowerEffect;
};

} // namespace VORN::Tarnox
