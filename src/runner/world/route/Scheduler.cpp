/*
 * Registers `Scheduler` for reflection under `DataAsset`, with no fields listed.
 */
#include "runner/world/route/Scheduler.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(Scheduler, DataAsset) {}

} // namespace VORN::Tarnox
