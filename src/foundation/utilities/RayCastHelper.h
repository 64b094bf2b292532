#pragma once

#include "engine/physics/Physics.h"
#include "foundation/math/MathUtils.h"

#include <array>

/// Ray queries that write their hit into one shared slot, read by the caller right after the call. Main thread only:
/// the next query overwrites the slot.
namespace VORN::RayCastHelper {

/// The hit of the latest query that found one.
inline std::array<RaycastHit, 1> LastResult;
/// What `RaycastNearest` compares.
inline std::array<RaycastHit, 5> MoreResults;

/// Each says whether anything was hit; `LastResult` holds the hit. `direction` need not be of unit length.
bool Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layerMask, TriggerRule queryTriggerInteraction);
inline bool Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layerMask) {
    return Raycast(origin, direction, distance, layerMask, TriggerRule::Collide);
}
inline bool Raycast(Vec3 origin, Vec3 direction, LayerMask layerMask) {
    return Raycast(origin, direction, Physics::MaxRayLength, layerMask);
}
inline bool Raycast(const Ray& ray, float distance, LayerMask layerMask) {
    return Raycast(ray.Origin, ray.Direction, distance, layerMask);
}
/// The nearest to `origin` of the first five colliders along the ray.
bool RaycastNearest(Vec3 origin, Vec3 direction, float distance, LayerMask layerMask);

} // namespace VORN::RayCastHelper
