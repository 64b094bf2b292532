/*
 * Places coins and one power-up along the arc of the pogo jump. Both go through `Place`, which
 * reads the height from the config's curve and records the spawned transform. Of the given
 * position only z counts, as the start of the jump; x comes from the lane and y from the curve.
 */
#include "runner/powers/pickups/PogostickCoinSpawner.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/random/VornRandomContainer.h"
#include "records/world/SpawnData.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/spawning/SpawnController.h"
#include "runner/world/spawning/SpawnID.h"

namespace VORN::Tarnox {

void PogostickCoinSpawner::Spawn(Vec3 position, Transform* parent, Component*) {
    SpawnedTransforms.clear();
    SpawnCoinCurves(position.z, parent);
    SpawnPowerup(position.z, parent);
}

void PogostickCoinSpawner::SpawnCoinCurves(float startZ, Transform* parent) {
    const float span = _config->JumpDistance - _coinZStartOffset - _coinZEndOffset;
    for (int row = 0; row < _coinRows; ++row) {
        // Rows divide the span evenly from its start, and the last stops one step short of its
        // end. With a distance of 100, offsets of 10 and 4 rows, the span is 80 and the depths are
        // 10, 30, 50 and 70.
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
    // The offset moves the power-up along the track only; its height is still the curve's at 1.
    const float z = startZ + _config->JumpDistance + _powerupZOffset;
    Place(*id->Spawner(), VornRandomContainer::Instance().RandomLaneNumber(), 1, z, parent);
    spawns.NotifySpawnIDUsed(id, z);
}

void PogostickCoinSpawner::Place(SingleSpawner& spawner, int lane, float t, float z, Transform* parent) {
    const float y = _coinYOffset + _config->JumpHeightCurve.Evaluate(t) * _config->JumpHeight;
    spawner.Spawn({static_cast<float>(lane) * WorldConstants::CellWidth, y, z}, parent, nullptr);
    SpawnedTransforms.push_back(spawner.SpawnedTransform);
}

VORN_REFLECT(PogostickCoinSpawner, Spawner) {
    FIELDS(_coinSpawner, _config, _coinYOffset, _coinZStartOffset, _coinZEndOffset, _coinRows, _powerupZOffset);
}

} // namespace VORN::Tarnox
