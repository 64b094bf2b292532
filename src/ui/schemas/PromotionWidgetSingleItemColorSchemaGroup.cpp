/*
 * Registers the group for single-item promotion schemas, which adds no fields.
 */
#include "ui/schemas/PromotionWidgetSingleItemColorSchemaGroup.h"

#include <typeinfo>

namespace VORN::Tarnox {

VORN_REFLECT(PromotionWidgetSingleItemColorSchemaGroup, TypedColorSchemaGroup<PromotionSingleItemWidgetColorSchema>) {}

} // namespace VORN::Tarnox
