/*
 * Names the group type for currency sale schemas; all its behaviour comes from the template.
 */
#pragma once

#include "ui/schemas/ChallengeWidgetColorSchemaGroup.h"
#include "ui/schemas/CurrencySaleWidgetColorSchema.h"

namespace VORN::Tarnox {

class CurrencySaleWidgetColorSchemaGroup : public TypedColorSchemaGroup<CurrencySaleWidgetColorSchema> {};

} // namespace VORN::Tarnox
