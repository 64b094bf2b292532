/*
 * Registers the blink's curve, duration and loop count as asset data.
 */
#include "runner/world/entities/MovingTrainBlinkerConfig.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(MovingTrainBlinkerConfig, DataAsset) {
    FIELDS(Animation, Duration, Loops);
}

} // namespace VORN::Tarnox
