/*
 * Registers the shared promo fields with reflection, over UIColorSchema and its ID.
 */
#include "ui/schemas/BasePromoWidgetColorSchema.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(BasePromoWidgetColorSchema, UIColorSchema) {
    FIELDS(Headline, Description, BackgroundColorsData);
}

} // namespace VORN::Tarnox
