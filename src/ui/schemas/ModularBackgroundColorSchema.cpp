/*
 * Lists the four layer colours for reflection, on top of UIColorSchema.
 */
#include "ui/schemas/ModularBackgroundColorSchema.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(ModularBackgroundColorSchema, UIColorSchema) {
    FIELDS(Background, Glow, Rays, Rays_02);
}

} // namespace VORN::Tarnox
