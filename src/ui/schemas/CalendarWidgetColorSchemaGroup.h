/*
 * Fixes the typed group to calendar schemas, so AddSchema stores no other type.
 */
#pragma once

#include "ui/schemas/CalendarWidgetColorSchema.h"
#include "ui/schemas/ChallengeWidgetColorSchemaGroup.h"

namespace VORN::Tarnox {

class CalendarWidgetColorSchemaGroup : public TypedColorSchemaGroup<CalendarWidgetColorSchema> {};

} // namespace VORN::Tarnox
