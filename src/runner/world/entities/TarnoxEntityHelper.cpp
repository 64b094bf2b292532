/*
 * Finds route entities by sphere, box or ray, and ties nested entities to an asset's spawn events.
 * The overlap searches fill a fixed buffer and then look for an entity on each collider, dropping
 * those without one. An entity found through several colliders is listed once for each.
 */
#include "runner/world/entities/TarnoxEntityHelper.h"

#include "core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "runner/world/entities/TarnoxEntity.h"
#include "runner/world/themes/Theme.h"

#include <array>

namespace VORN::Tarnox {
namespace {

using ColliderBuffer = std::array<Ref<Collider>, 100>;

} // namespace

void TarnoxEntityHelper::FindEntitiesWithinSphere(Vec3 position, float radius, std::vector<Ref<TarnoxEntity>>& results,
                                                  LayerMask layerMask) {
    // Room for 100 colliders; the search cannot return entities from more than that.
    ColliderBuffer colliders;
    const int count = Physics::OverlapSphere(position, radius, colliders, layerMask);
    // Earlier contents are discarded even when nothing is found; reusing the vector spares a new
    // allocation.
    results.clear();
    for (const Ref<Collider>& collider : std::span(colliders).first(count)) {
        if (const auto entity = collider->GetComponent<TarnoxEntity>()) {
            results.push_back(entity);
        }
    }
}

std::vector<Ref<TarnoxEntity>> TarnoxEntityHelper::FindEntitiesWithinBox(Vec3 startPosition, float distance,
                                                                         float width, float height,
                                                                         LayerMask layerMask) {
    ColliderBuffer colliders;
    // The centre lies half the distance ahead and the box reaches half the distance each way, so a
    // start at z 10 with distance 30 is centred at 25 and covers 10 to 40.
    const int count = Physics::OverlapBox(startPosition + Axis::Forward * (distance / 2), {width, height, distance / 2},
                                          colliders, layerMask);
    std::vector<Ref<TarnoxEntity>> results;
    for (const Ref<Collider>& collider : std::span(colliders).first(count)) {
        Ref<TarnoxEntity> entity = collider->GetComponent<TarnoxEntity>();
        // A collider may sit one level below its entity, so the direct parent is tried too, but
        // nothing higher. The sphere search has no such step and finds only entities on the
        // collider's own object.
        if (const Transform* parent = collider->GetTransform().Parent(); parent && !entity) {
            entity = parent->Owner().GetComponent<TarnoxEntity>();
        }
        if (entity) {
            results.push_back(entity);
        }
    }
    return results;
}

std::vector<Ref<TarnoxEntity>> TarnoxEntityHelper::FindEntitiesInDirection(Vec3 startPosition, Vec3 direction,
                                                                           float distance, LayerMask layerMask) {
    const auto hit = Physics::Raycast(startPosition, direction, distance, layerMask);
    // Only the reported hit counts: if that collider has no entity beside it, the result is empty,
    // even with an entity further along the ray.
    if (const auto entity = hit ? hit->Collider->GetComponent<TarnoxEntity>() : nullptr) {
        return {entity};
    }
    return {};
}

void NestedEntityController::OnCreate() {
    // Collected once at creation, so entities added below this one later are not connected.
    for (const Ref<TarnoxEntity>& entity : GetComponentsInChildren<TarnoxEntity>()) {
        // The entity itself is the listener, not this component. `Spawn` and `Despawn` are
        // virtual, so a subclass's override is what runs.
        _asset->OnAssetSpawned.Add(entity.Get(), &TarnoxEntity::Spawn);
        _asset->OnAssetDespawned.Add(entity.Get(), &TarnoxEntity::Despawn);
    }
}

VORN_REFLECT(NestedEntityController, Component) {
    FIELD(_asset);
}

} // namespace VORN::Tarnox
