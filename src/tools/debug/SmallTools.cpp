#include "tools/debug/SmallTools.h"

#include "core/Reflect.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "foundation/signals/EventChannel.h"

namespace VORN::Tarnox {

VORN_REFLECT(RunDebugSystem, AssetSystem) {}
VORN_REFLECT(RunDebugSystem::InputEventWrapper) {
    FIELDS(KeyCode, Event, SpawnID);
}
VORN_ENUM(PlacementLocationType, Default, Top, Back);
VORN_REFLECT(ToolboxTemplate, Component) {
    FIELDS(PlacementLocation, TransformParentPath, ToolboxHierarchyPath, RequireSelectedChunk);
}
VORN_REFLECT(MaterialPermutationTester, Component) {
    FIELDS(_shader, _texture);
}

} // namespace VORN::Tarnox
