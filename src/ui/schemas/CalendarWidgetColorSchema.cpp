/*
 * Registers the calendar schema's own fields with reflection; ID comes from UIColorSchema.
 */
#include "ui/schemas/CalendarWidgetColorSchema.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(CalendarWidgetColorSchema, UIColorSchema) {
    FIELDS(TopRibbonHeader, BodyText, MegaReward, RegularReward, CompletedOverlay, MenuButtonBackground);
}

} // namespace VORN::Tarnox
