#pragma once

#include "ui/schemas/ChallengeWidgetColorSchemaGroup.h"
#include "ui/schemas/ColorSchemas.h"

namespace VORN::Tarnox {

class PromotionWidgetColorSchemaGroup : public TypedColorSchemaGroup<PromotionMixedContentWidgetColorSchema> {};

} // namespace VORN::Tarnox
