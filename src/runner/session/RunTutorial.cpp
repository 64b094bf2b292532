/*
 * Registers RunTutorial with reflection as an AssetSystem, without fields.
 */
#include "runner/session/RunTutorial.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(RunTutorial, AssetSystem) {}

} // namespace VORN::Tarnox
