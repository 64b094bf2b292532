/*
 * Registers the currency sale schema group, which adds no fields of its own.
 */
#include "ui/schemas/CurrencySaleWidgetColorSchemaGroup.h"

#include <typeinfo>

namespace VORN::Tarnox {

VORN_REFLECT(CurrencySaleWidgetColorSchemaGroup, TypedColorSchemaGroup<CurrencySaleWidgetColorSchema>) {}

} // namespace VORN::Tarnox
