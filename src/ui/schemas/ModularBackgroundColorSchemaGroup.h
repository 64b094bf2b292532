#pragma once

#include "ui/schemas/ChallengeWidgetColorSchemaGroup.h"
#include "ui/schemas/ColorSchemas.h"

namespace VORN::Tarnox {

class ModularBackgroundColorSchemaGroup : public TypedColorSchemaGroup<ModularBackgroundColorSchema> {};

} // namespace VORN::Tarnox
