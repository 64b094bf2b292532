/*
 * Defines a background look whose defaults are all visible: blue base, white glow, faint white
 * rays.
 */
#pragma once

#include "core/Math.h"
#include "ui/schemas/UIColorSchema.h"

namespace VORN::Tarnox {

struct ModularBackgroundColorSchema : UIColorSchema {
    Color Background{0, 0, 1, 1};
    Color Glow = Colors::White;
    Color Rays{1, 1, 1, 0.25f};
    Color Rays_02{1, 1, 1, 0.25f};
};

} // namespace VORN::Tarnox
