/*
 * Defines a milestone icon's background: one flat colour and a two-colour gradient, all clear at
 * first.
 */
#pragma once

#include "core/Math.h"
#include "ui/schemas/ColorData.h"

namespace VORN::Tarnox {

struct MilestoneColorData : ColorData {
    Color BgColor = Colors::Clear;
    Color BgGradientTop = Colors::Clear;
    Color BgGradientBottom = Colors::Clear;
};

} // namespace VORN::Tarnox
