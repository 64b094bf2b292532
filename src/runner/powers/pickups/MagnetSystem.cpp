/*
 * Pulls a list of magnetized entities toward their targets, and finds entities around a point. An
 * entity joins the list once, moves one step in each update, and is dropped at the start of the
 * update after its pull has ended. The search only reports what it finds and magnetizes nothing.
 */
#include "runner/powers/pickups/MagnetSystem.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "records/world/Layers.h"

namespace VORN::Tarnox {

void MagnetSystem::AddMagneticEntity(Ref<MagneticEntity> entity) {
    // A second entry would move the entity twice in each update.
    if (std::ranges::count(_entities, entity) == 0)
        _entities.push_back(entity);
}

void MagnetSystem::UpdateMagneticEntities(float characterSpeed) {
    // Done before the move, so the loop below can use each entity and its target unchecked.
    std::erase_if(_entities, [](const auto& entity) { return !entity || !entity->IsMagnetized() || !entity->Target; });
    // With the defaults, a runner at speed 10 counts as 20 and pulls at 40 a second; at speed 100
    // the pull is 200.
    const float step = std::max(_minSpeed, std::abs(characterSpeed)) * _relativeSpeedBoost * Time::DeltaTime();
    for (const Ref<MagneticEntity>& entity : _entities) {
        Transform& transform = entity->GetTransform();
        transform.SetPosition(MoveTowards(transform.Position(), entity->Target->Position(), step));
    }
}

void MagnetSystem::FindMagneticEntities(Vec3 position, float radius, std::vector<Ref<MagneticEntity>>& results) {
    std::array<Ref<Collider>, 100> colliders;
    const int count = Physics::OverlapSphere(position, radius, colliders, Layers::Entity.Mask());
    results.clear();
    for (const Ref<Collider>& collider : std::span(colliders).first(count)) {
        if (const auto entity = collider->GetComponentInParent<MagneticEntity>())
            results.push_back(entity);
    }
}

VORN_REFLECT(MagnetSystem, AssetSystem) {
    FIELDS(_relativeSpeedBoost, _minSpeed);
}

} // namespace VORN::Tarnox
