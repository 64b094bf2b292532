/*
 * Registers the type, visuals and id of a multiplier visual for reflection.
 */
#include "ui/images/ScoreMultiplierItemVisual.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(ScoreMultiplierItemVisual) {
    FIELDS(ScoreMultiplierType, VisualSet, Id);
}

} // namespace VORN::Tarnox
