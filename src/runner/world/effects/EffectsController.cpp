/*
 * Registers the component, which has no fields to list.
 */
#include "runner/world/effects/EffectsController.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(EffectsController, Component) {}

} // namespace VORN::Tarnox
