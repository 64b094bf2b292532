/*
 * Raises a pickup's channel when it is collected, then hands its root to the pool. Decorations are
 * registered at creation and removed at destruction, not at each spawn, so they stay with the
 * object while it is reused.
 */
#include "runner/powers/pickups/Pickup.h"

#include "core/EngineLog.h"
#include "foundation/pooling/PoolManager.h"
#include "records/AppManagers.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/session/PickupDecorationManager.h"
#include "runner/world/spawning/SingleSpawner.h"

namespace VORN::Tarnox {

void Pickup::OnCreate() {
    // True only if there is an id and the manager's `AddPickup` returned true, so `OnDestroy`
    // removes nothing that was not added.
    _shouldDecorate = !_pickupId.empty() && AppManagers::PickupDecorations().AddPickup(_decorationParent, _pickupId);
}

void Pickup::OnDestroy() {
    if (_shouldDecorate)
        AppManagers::PickupDecorations().RemovePickup(_decorationParent, _pickupId);
}

void Pickup::OnPickedUp() {
    // When the runner is no longer alive, the pickup still despawns but raises nothing.
    if (_isAlive->Value() && _onPickupEvent)
        _onPickupEvent->Raise();
    Despawn();
}

void Pickup::OnSpawned(bool isInAir, float spawnZ) {
    IsInAir = isInAir;
    if (_rotator) {
        _rotator->SpawnZ = spawnZ;
    }
}

void Pickup::Despawn() {
    if (_pickupRootTransform)
        PoolManager::Despawn(_pickupRootTransform);
    else
        EngineLog::Warning(
            fmt::format("Pickup [{}] does not have a root transform defined. Can't despawn properly!", Name()));
}

VORN_REFLECT(Pickup, SpawnedItem) {
    FIELDS(_decorationParent, _pickupId, _onPickupEvent, _pickupRootTransform, _isAlive, _rotator);
}

} // namespace VORN::Tarnox
