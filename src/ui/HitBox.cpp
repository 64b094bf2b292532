/*
 * Registers the touch area with reflection, adding no fields to HitArea.
 */
#include "ui/HitBox.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(HitBox, HitArea) {}

} // namespace VORN::Tarnox
