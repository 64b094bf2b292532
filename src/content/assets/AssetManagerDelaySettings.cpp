/*
 * Draws a random delay from the range, 250 to 499 by default, and reflects both bounds.
 */
#include "content/assets/AssetManagerDelaySettings.h"

#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "core/Text.h"

namespace VORN::Tarnox {

int AssetManagerDelaySettings::GetDelay() const {
    return EngineRandom::Range(Min, Max);
}

VORN_REFLECT(AssetManagerDelaySettings) {
    FIELDS(Min, Max);
}

} // namespace VORN::Tarnox
