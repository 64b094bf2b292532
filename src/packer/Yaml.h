#pragma once

#include "engine/assets/DataNode.h"

namespace VORN {

/// Parses authored YAML. Anchors and "<<" merges are expanded. Throws `AssetException` naming `source` and the line,
/// also for a key that stands twice in a map.
DataNode ParseYaml(const std::string& text, std::string_view source);

} // namespace VORN
