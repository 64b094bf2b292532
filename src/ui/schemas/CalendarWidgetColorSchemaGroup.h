#pragma once

#include "ui/schemas/ChallengeWidgetColorSchemaGroup.h"
#include "ui/schemas/ColorSchemas.h"

namespace VORN::Tarnox {

class CalendarWidgetColorSchemaGroup : public TypedColorSchemaGroup<CalendarWidgetColorSchema> {};

} // namespace VORN::Tarnox
