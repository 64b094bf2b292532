/*
 * Defines badge colours: the text starts white, the background clear.
 */
#pragma once

#include "core/Math.h"
#include "ui/schemas/ColorData.h"

namespace VORN::Tarnox {

struct DiscountBadgeColorData : ColorData {
    Color Background = Colors::Clear;
    Color DiscountText = Colors::White;
};

} // namespace VORN::Tarnox
