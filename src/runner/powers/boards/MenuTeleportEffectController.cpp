/*
 * Registers the menu's teleport component with reflection, without any fields.
 */
#include "runner/powers/boards/MenuTeleportEffectController.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(MenuTeleportEffectController, Component) {}

} // namespace VORN::Tarnox
