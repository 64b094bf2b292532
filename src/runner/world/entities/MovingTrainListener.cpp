/*
 * Registers the train listener base for reflection, with no fields.
 */
#include "runner/world/entities/MovingTrainListener.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(MovingTrainListener, AssetSystem) {}

} // namespace VORN::Tarnox
