/*
 * Registers the template, pause times and distances of a legendary piece with reflection.
 */
#include "runner/world/themes/LegendaryPieceConfig.h"

#include "core/Reflect.h"
#include "runner/world/themes/BackgroundLayerController.h"

namespace VORN::Tarnox {

VORN_REFLECT(LegendaryPieceConfig) {
    FIELDS(Template, MinimumTimeSec, MaximumTimeSec, TriggerDistance, SeenDistance, VisibleOffset);
}

} // namespace VORN::Tarnox
