/*
 * Gathers objects under its own transform and polls a condition supplied by subclasses. Once that
 * holds, the children go back to their pools and, by default, the owner is destroyed.
 */
#include "runner/world/entities/AutoDespawner.h"

#include "core/Reflect.h"
#include "foundation/pooling/PoolManager.h"

namespace VORN::Tarnox {

void DespawnChildren(Transform& parent) {
    // Counts down because a child that leaves the parent would shift the indices of those after
    // it.
    for (int index = parent.ChildCount() - 1; index >= 0; --index) {
        PoolManager::Despawn(&parent.GetChild(index));
    }
}

void AutoDespawner::Add(Transform* target) {
    if (target && target->Parent() != &GetTransform()) {
        target->SetParent(&GetTransform(), true);
    }
}

void AutoDespawner::Add(std::span<const Ref<Transform>> targets) {
    for (Transform* target : targets) {
        Add(target);
    }
}

void AutoDespawner::DespawnAll() {
    DespawnChildren(GetTransform());
    if (_selfDestructWhenDone) {
        Destroy(&Owner());
    }
}

void AutoDespawner::Update() {
    if (ShouldDespawn()) {
        DespawnAll();
    }
}

VORN_REFLECT(AutoDespawner, Component) {
    FIELD(_selfDestructWhenDone);
}

} // namespace VORN::Tarnox
