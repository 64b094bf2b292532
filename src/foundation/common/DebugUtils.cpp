#include "foundation/common/DebugUtils.h"

namespace VORN {

std::string DebugUtils::FormattedTransformHierarchyString(const Transform& t) {
    std::vector<const Transform*> chain;
    for (const Transform* link = &t; link; link = link->Parent()) {
        chain.push_back(link);
    }
    std::string text;
    for (size_t depth = 0; depth < chain.size(); ++depth) {
        text += std::string(depth, ' ') + chain.rbegin()[depth]->Name() + '\n';
    }
    return text;
}

void DebugUtils::DrawFunction(FunctionRef<Vec3(float)> f, float tmin, float tmax, int segments, LineDrawFunc drawFunc) {
    const auto point = [&](int index) { return f(tmin + (tmax - tmin) * index / (segments - 1)); };
    for (int index = 1; index < segments; ++index) {
        drawFunc(point(index - 1), point(index));
    }
}

} // namespace VORN
