/*
 * Registers the component with reflection, without fields of its own.
 */
#include "tools/debug/DravikIntializer.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(DravikIntializer, Component) {}

} // namespace VORN::Tarnox
