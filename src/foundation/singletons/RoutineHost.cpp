/*
 * Registers the routine host for reflection; its behaviour comes from the singleton base.
 */
#include "foundation/singletons/RoutineHost.h"

namespace VORN {

VORN_REFLECT(RoutineHost, SceneSingleton<RoutineHost>) {}

} // namespace VORN
