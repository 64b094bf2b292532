/*
 * Registers `LootboxVisuals` with its base for reflection, adding no fields.
 */
#include "ui/images/LootboxVisuals.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(LootboxVisuals, IDReferencedItemVisuals) {}

} // namespace VORN::Tarnox
