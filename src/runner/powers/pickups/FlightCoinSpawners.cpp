/*
 * Places the coins of two flights in two ways. The jetpack's trail is spread over many frames by a
 * routine: `Spawn` must come first, since it stores the routine runner and the start depth that
 * `SetTarget` then uses. The pogo stick's coins are all placed within one `Spawn` call, at heights
 * read from its config's jump curve, and a power-up follows near the jump's end. Both count lanes
 * from -1 to 1 and multiply them by the cell width.
 */
#include "runner/powers/pickups/FlightCoinSpawners.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"
#include "records/world/SpawnData.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/spawning/SpawnController.h"

namespace VORN::Tarnox {

void JetpackCoinSpawner::Spawn(Vec3 position, Transform*, Component* routineRunner) {
    Reset();
    _routineRunner = routineRunner;
    _position = position.z;
}

void JetpackCoinSpawner::SetTarget(float target, Transform* parent) {
    // Stops an earlier trail first, so that two routines never advance `_position` together. It
    // also clears the parent, so the new one must be set after it.
    Reset();
    _coinParent = parent;
    _target = target;
    _trail = _routineRunner->StartRoutine(LayTrail());
}

void JetpackCoinSpawner::Reset() {
    if (_routineRunner)
        _routineRunner->StopRoutine(_trail);
    _coinParent = nullptr;
}

void JetpackCoinSpawner::WorldReposition(float amount) {
    // Both ends shift by the same amount, so the length still to be laid stays the same.
    _position -= amount;
    _target -= amount;
    // A coin that was collected has left its parent, and may be in use elsewhere.
    if (_coinParent)
        _coinParent->SetPosition(_coinParent->Position() - Vec3(0, 0, amount));
}

Routine JetpackCoinSpawner::LayTrail() {
    int lane = 0;
    // The condition is read anew after each wait, so a shift of the world counts at once, and a
    // parent that is gone ends the trail.
    for (int coins = 1; _position < _target && _coinParent; ++coins) {
        PlaceCoin(static_cast<float>(lane));
        if (coins % std::max(_coinsBetweenPathNodes, 1) == 0) {
            const int next = std::clamp(lane + VornRandomContainer::Instance().Random.Range(-1, 2), -1, 1);
            // A lane change gets an extra coin halfway, in the same frame. From lane 0 to 1, with
            // the defaults and a start at 0, coins lie at depths 0 and 30 on lane 0, at 60 on lane
            // 0.5 and at 90 on lane 1.
            if (next != lane) {
                _position += _distanceBetweenCoins;
                PlaceCoin(static_cast<float>(lane + next) / 2);
            }
            lane = next;
        }
        _position += _distanceBetweenCoins;
        co_await NextFrame();
    }
}

void JetpackCoinSpawner::PlaceCoin(float lane) const {
    _spawner->Spawn({lane * WorldConstants::CellWidth, FlightHeight + _coinYOffset, _position}, _coinParent, nullptr);
}

void PogostickCoinSpawner::Spawn(Vec3 position, Transform* parent, Component*) {
    // Only forgets the transforms of the last jump; it despawns none.
    SpawnedTransforms.clear();
    SpawnCoinCurves(position.z, parent);
    SpawnPowerup(position.z, parent);
}

void PogostickCoinSpawner::SpawnCoinCurves(float startZ, Transform* parent) {
    const float span = _config->JumpDistance - _coinZStartOffset - _coinZEndOffset;
    for (int row = 0; row < _coinRows; ++row) {
        // The share stays below 1, so the last row stops short of the span's end: 4 rows lie at 0,
        // 0.25, 0.5 and 0.75 of it.
        const float depth = _coinZStartOffset + span * static_cast<float>(row) / static_cast<float>(_coinRows);
        for (int lane = -1; lane <= 1; ++lane)
            Place(*_coinSpawner, lane, depth / _config->JumpDistance, startZ + depth, parent);
    }
}

void PogostickCoinSpawner::SpawnPowerup(float startZ, Transform* parent) {
    SpawnController& spawns = *SystemProvider::Instance()->GetSystem<SpawnController>();
    const Ref<SpawnID> id =
        spawns.PickSpawnIDFromEntries(GameDataManager::Instance().SpawnData()->PogostickSpawnEntries);
    if (!id)
        return;
    const float z = startZ + _config->JumpDistance + _powerupZOffset;
    // The height is that of the curve's end, whatever the power-up's offset in depth.
    Place(*id->Spawner(), VornRandomContainer::Instance().RandomLaneNumber(), 1, z, parent);
    spawns.NotifySpawnIDUsed(id, z);
}

void PogostickCoinSpawner::Place(SingleSpawner& spawner, int lane, float t, float z, Transform* parent) {
    const float y = _coinYOffset + _config->JumpHeightCurve.Evaluate(t) * _config->JumpHeight;
    spawner.Spawn({static_cast<float>(lane) * WorldConstants::CellWidth, y, z}, parent, nullptr);
    // Taken at once, because the spawner holds a single transform and the next coin comes from the
    // same spawner.
    SpawnedTransforms.push_back(spawner.SpawnedTransform);
}

VORN_REFLECT(JetpackCoinSpawner, Spawner) {
    FIELDS(_spawner, _coinYOffset, _distanceBetweenCoins, _coinsBetweenPathNodes);
}
VORN_REFLECT(PogostickPickupConfig, DataAsset) {
    FIELDS(JumpHeight, JumpDistance, JumpHeightCurve, JumpApexTime, CoinSpawner, CoinDespawnOffset);
}
VORN_REFLECT(PogostickCoinSpawner, Spawner) {
    FIELDS(_coinSpawner, _config, _coinYOffset, _coinZStartOffset, _coinZEndOffset, _coinRows, _powerupZOffset);
}

} // namespace VORN::Tarnox
