/*
 * Lists the ten striped background colours for reflection; backgroundShadow keeps its lower-case
 * first letter to match the field.
 */
#include "ui/schemas/StripedBackgroundColorData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(StripedBackgroundColorData, ColorData) {
    FIELDS(Outline, ShadowBottom, ShadowLeft, ShadowRight, HighlightTop, backgroundShadow, GradientTop, GradientBottom,
           Stripes, Glow);
}

} // namespace VORN::Tarnox
