#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace VORN::Tarnox {

enum class PlacementLocationType { Default, Top, Back };

/// Where the chunk-building tools would place a piece; no behaviour.
class ToolboxTemplate : public Component {
public:
    PlacementLocationType PlacementLocation = PlacementLocationType::Default;
    std::string TransformParentPath;
    std::string ToolboxHierarchyPath;
    bool RequireSelectedChunk = true;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
