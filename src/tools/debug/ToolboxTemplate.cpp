/*
 * Registers the placement enum and the template's four fields with the reflection layer.
 */
#include "tools/debug/ToolboxTemplate.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_ENUM(PlacementLocationType, Default, Top, Back);
VORN_REFLECT(ToolboxTemplate, Component) {
    FIELDS(PlacementLocation, TransformParentPath, ToolboxHierarchyPath, RequireSelectedChunk);
}

} // namespace VORN::Tarnox
