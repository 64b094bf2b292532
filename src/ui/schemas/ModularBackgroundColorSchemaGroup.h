/*
 * Names the group type for modular background schemas; the template supplies all its members.
 */
#pragma once

#include "ui/schemas/ChallengeWidgetColorSchemaGroup.h"
#include "ui/schemas/ModularBackgroundColorSchema.h"

namespace VORN::Tarnox {

class ModularBackgroundColorSchemaGroup : public TypedColorSchemaGroup<ModularBackgroundColorSchema> {};

} // namespace VORN::Tarnox
