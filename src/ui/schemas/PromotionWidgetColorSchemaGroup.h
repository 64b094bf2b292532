/*
 * Groups schemas of the mixed-content type, not of PromotionWidgetColorSchema as the name
 * suggests.
 */
#pragma once

#include "ui/schemas/ChallengeWidgetColorSchemaGroup.h"
#include "ui/schemas/PromotionMixedContentWidgetColorSchema.h"

namespace VORN::Tarnox {

class PromotionWidgetColorSchemaGroup : public TypedColorSchemaGroup<PromotionMixedContentWidgetColorSchema> {};

} // namespace VORN::Tarnox
