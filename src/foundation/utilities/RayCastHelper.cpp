/*
 * Casts rays and copies the chosen hit into LastResult. A miss returns false and leaves the slot
 * as it was, perhaps with the hit of an earlier query, so callers must test the result before
 * reading it.
 */
#include "foundation/utilities/RayCastHelper.h"

namespace VORN::RayCastHelper {

bool Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layerMask, TriggerRule queryTriggerInteraction) {
    const auto hit = Physics::Raycast(origin, direction, distance, layerMask, queryTriggerInteraction);
    if (!hit)
        return false;
    LastResult[0] = *hit;
    return true;
}

namespace {

float SquaredDistance(Vec3 from, Vec3 to) {
    const Vec3 gap = to - from;
    return glm::dot(gap, gap);
}
} // namespace

bool RaycastNearest(Vec3 origin, Vec3 direction, float distance, LayerMask layerMask) {
    const int count = Physics::Raycast(origin, direction, MoreResults, distance, layerMask);
    if (count == 0)
        return false;
    // Whatever order the query reports them in.
    LastResult[0] = MoreResults[0];
    // Squared distances sort like the real ones and need no root.
    float nearest = SquaredDistance(origin, MoreResults[0].Point);
    // Entries from `count` on may be left over from an earlier query. On a tie the first one
    // reported stays.
    for (int i = 1; i < count; ++i) {
        if (const float squared = SquaredDistance(origin, MoreResults[i].Point); squared < nearest) {
            nearest = squared;
            LastResult[0] = MoreResults[i];
        }
    }
    return true;
}

} // namespace VORN::RayCastHelper
