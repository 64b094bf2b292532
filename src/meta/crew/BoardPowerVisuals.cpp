/*
 * Looks up a power's icon and colours in a reflected data asset.
 */
#include "meta/crew/BoardPowerVisuals.h"

#include "core/Reflect.h"

#include <algorithm>

namespace VORN::Tarnox {

const HoverboardPowerUIVisuals* BoardPowerVisuals::Find(HoverboardPowerType type) const {
    const auto found = std::ranges::find(Visuals, type, &HoverboardPowerUIVisuals::PowerType);
    // Points into `Visuals`, so the result must not be kept across a change to that list.
    return found == Visuals.end() ? nullptr : &*found;
}

VORN_REFLECT(HoverboardPowerUIVisuals) {
    FIELDS(PowerType, Icon, BackgroundIconColor, ForegroundIconColor);
}
VORN_REFLECT(BoardPowerVisuals, DataAsset) {
    FIELD(Visuals);
}

} // namespace VORN::Tarnox
