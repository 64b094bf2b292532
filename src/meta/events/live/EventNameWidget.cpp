#include "meta/events/live/EventNameWidget.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(EventNameWidget, Component) {}

} // namespace VORN::Tarnox
