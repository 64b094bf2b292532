/*
 * Registers RunPowers with reflection as an AssetSystem, without fields.
 */
#include "runner/session/RunPowers.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(RunPowers, AssetSystem) {}

} // namespace VORN::Tarnox
