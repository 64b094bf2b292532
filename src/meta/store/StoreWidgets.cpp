/*
 * Registers EndRunBanner for reflection as a component without reflected fields.
 */
#include "meta/store/StoreWidgets.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(EndRunBanner, Component) {}

} // namespace VORN::Tarnox
