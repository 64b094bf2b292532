/*
 * Registers the progress bar's overlay sprite, overlay colour and fill colour with reflection.
 */
#include "ui/schemas/ChallengeTierColorData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(ChallengeTierColorData, ColorData) {
    FIELDS(ProgressBarOverlaySprite, ProgressBarOverlayColor, ProgressBarFillColor);
}

} // namespace VORN::Tarnox
