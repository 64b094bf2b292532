/*
 * Registers the promotion schema group, which adds no fields.
 */
#include "ui/schemas/PromotionWidgetColorSchemaGroup.h"

#include <typeinfo>

namespace VORN::Tarnox {

VORN_REFLECT(PromotionWidgetColorSchemaGroup, TypedColorSchemaGroup<PromotionMixedContentWidgetColorSchema>) {}

} // namespace VORN::Tarnox
