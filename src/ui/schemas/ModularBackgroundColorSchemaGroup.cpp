/*
 * Registers the modular background schema group, which adds no fields.
 */
#include "ui/schemas/ModularBackgroundColorSchemaGroup.h"

#include <typeinfo>

namespace VORN::Tarnox {

VORN_REFLECT(ModularBackgroundColorSchemaGroup, TypedColorSchemaGroup<ModularBackgroundColorSchema>) {}

} // namespace VORN::Tarnox
