/*
 * Registers a skyline layer's settings and its two enums with reflection; the enumerators are
 * listed in the header's order.
 */
#include "runner/world/themes/BackgroundLayer.h"

#include "core/Reflect.h"
#include "runner/world/themes/BackgroundLayerController.h"

namespace VORN::Tarnox {

VORN_ENUM(BgLayerStyle, FillRandom, FillSequential, SingleRandom, SingleSequential);
VORN_ENUM(BgLayerColorMode, Full, Gradient, VertexColor);
VORN_REFLECT(BackgroundLayer) {
    FIELDS(Templates, Style, Speed, Offset, ColorMode, Tint, GradientA, GradientB);
}

} // namespace VORN::Tarnox
