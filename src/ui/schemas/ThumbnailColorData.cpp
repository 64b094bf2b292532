/*
 * Lists the thumbnail's colours and label style for reflection.
 */
#include "ui/schemas/ThumbnailColorData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(ThumbnailColorData, ColorData) {
    FIELDS(BaseColor, GradientTop, GradientBottom, Glow, TextFontData);
}

} // namespace VORN::Tarnox
