/*
 * Registers the background colour and label style with reflection, over ColorData.
 */
#include "ui/schemas/BackgroundLabelColorData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(BackgroundLabelColorData, ColorData) {
    FIELDS(BackgroundColor, TextColor);
}

} // namespace VORN::Tarnox
