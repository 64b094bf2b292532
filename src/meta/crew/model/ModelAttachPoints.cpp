/*
 * Finds the transforms on a model that serve as a given kind of attach point. Both lookups walk
 * the same list in its stored order and compare types with NamedAsset::Equals, so several points
 * may share a type.
 */
#include "meta/crew/model/ModelAttachPoints.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "meta/crew/model/ModelAttachPoint.h"
#include "meta/crew/model/ModelAttachPointType.h"

namespace VORN::Tarnox {

Ref<Transform> ModelAttachPoints::GetAttachPoint(const ModelAttachPointType* type) const {
    if (!type)
        return nullptr;
    // With points hand, back, hand, asking for the hand gives the first entry here and both hands,
    // in that order, from GetAttachPoints.
    for (const ModelAttachPoint& point : _attachPoints) {
        if (NamedAsset::Equals(point.Type, type))
            return point.Transform;
    }
    EngineLog::Warning(fmt::format("Failed to find attachpoint for type \"{}\"", type->Name()));
    return nullptr;
}

std::vector<Ref<Transform>> ModelAttachPoints::GetAttachPoints(const ModelAttachPointType* type) const {
    if (!type)
        return {};
    std::vector<Ref<Transform>> found;
    for (const ModelAttachPoint& point : _attachPoints) {
        if (NamedAsset::Equals(point.Type, type))
            found.push_back(point.Transform);
    }
    // A missing type is logged but is no failure: the caller gets an empty list.
    if (found.empty())
        EngineLog::Warning(fmt::format("Failed to find attachpoints for type '{}'", type->Name()));
    return found;
}
VORN_REFLECT(ModelAttachPoints, Component) {
    FIELD(_attachPoints);
}

} // namespace VORN::Tarnox
