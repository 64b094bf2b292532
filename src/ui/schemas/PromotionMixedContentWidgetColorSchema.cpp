/*
 * Lists the thumbnail and reward layout parts for reflection; the rest comes from
 * PromotionWidgetColorSchema.
 */
#include "ui/schemas/PromotionMixedContentWidgetColorSchema.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(PromotionMixedContentWidgetColorSchema, PromotionWidgetColorSchema) {
    FIELDS(ThumbnailColorData, RewardLayoutData);
}

} // namespace VORN::Tarnox
