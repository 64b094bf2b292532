/*
 * Registers the fieldless ColorData base, which the derived records name as parent.
 */
#include "ui/schemas/ColorData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(ColorData) {}

} // namespace VORN::Tarnox
