/*
 * Pairs a text id with the power effect that it stands for.
 */
#pragma once

#include "core/Ref.h"

#include <string>

namespace VORN::Tarnox {

class PowerEffect;

struct CustomHoverboardPowerMapping {
    std::string Id;
    Ref<Tarnox::PowerEffect> PowerEffect;
};

} // namespace VORN::Tarnox
