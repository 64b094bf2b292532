#include "tools/debug/RunDebugSystem.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(RunDebugSystem, AssetSystem) {}
VORN_REFLECT(RunDebugSystem::InputEventWrapper) {
    FIELDS(KeyCode, Event, SpawnID);
}

} // namespace VORN::Tarnox
