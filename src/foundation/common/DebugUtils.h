#pragma once

#include "core/FunctionRef.h"
#include "engine/scene/Transform.h"

namespace VORN {

namespace EngineExtensions {

/// Whether it was made while the game runs rather than loaded.
inline bool IsRuntimeInstantiated(const Object& object) {
    return object.InstanceId() < 0;
}

} // namespace EngineExtensions

namespace DebugUtils {

using LineDrawFunc = FunctionRef<void(Vec3 from, Vec3 to)>;

/// One line for each name from the root down to `t`, each indented one blank further.
std::string FormattedTransformHierarchyString(const Transform& t);
/// Joins `segments` evenly spaced points of the curve `f` with lines.
void DrawFunction(FunctionRef<Vec3(float)> f, float tmin, float tmax, int segments, LineDrawFunc drawFunc);

} // namespace DebugUtils
} // namespace VORN
