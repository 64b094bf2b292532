/*
 * Registers the trophy visuals under their base, adding no fields of their own.
 */
#include "ui/images/TrophyVisuals.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(TrophyVisuals, IDReferencedItemVisuals) {}

} // namespace VORN::Tarnox
