/*
 * Names the group type for single-item promotion schemas, kept apart from the mixed-content group.
 */
#pragma once

#include "ui/schemas/ChallengeWidgetColorSchemaGroup.h"
#include "ui/schemas/PromotionSingleItemWidgetColorSchema.h"

namespace VORN::Tarnox {

class PromotionWidgetSingleItemColorSchemaGroup : public TypedColorSchemaGroup<PromotionSingleItemWidgetColorSchema> {};

} // namespace VORN::Tarnox
