#pragma once

#include "ui/schemas/ChallengeWidgetColorSchemaGroup.h"
#include "ui/schemas/ColorSchemas.h"

namespace VORN::Tarnox {

class PromotionWidgetSingleItemColorSchemaGroup : public TypedColorSchemaGroup<PromotionSingleItemWidgetColorSchema> {};

} // namespace VORN::Tarnox
