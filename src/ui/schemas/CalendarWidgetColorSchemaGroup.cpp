/*
 * Registers the group; its lists are described by the TypedColorSchemaGroup base.
 */
#include "ui/schemas/CalendarWidgetColorSchemaGroup.h"

#include <typeinfo>

namespace VORN::Tarnox {

VORN_REFLECT(CalendarWidgetColorSchemaGroup, TypedColorSchemaGroup<CalendarWidgetColorSchema>) {}

} // namespace VORN::Tarnox
