#pragma once

#include "runner/powers/pickups/PogostickPickupConfig.h"
#include "runner/world/spawning/SingleSpawner.h"
#include "runner/world/spawning/Spawner.h"

namespace VORN::Tarnox {

/// Lays rows of coins across the lanes along that jump, and one power-up at its end.
class PogostickCoinSpawner final : public Spawner {
public:
    void Spawn(Vec3 position, Transform* parent, Component* routineRunner) override;

    std::vector<Ref<Transform>> SpawnedTransforms; ///< Of the last `Spawn`, for a despawner.

private:
    VORN_REFLECTED;
    void SpawnCoinCurves(float startZ, Transform* parent);
    void SpawnPowerup(float startZ, Transform* parent);
    void Place(SingleSpawner& spawner, int lane, float t, float z, Transform* parent);

    Ref<SingleSpawner> _coinSpawner;
    Ref<PogostickPickupConfig> _config;
    float _coinYOffset = 0;
    float _coinZStartOffset = 0;
    float _coinZEndOffset = 0;
    int _coinRows = 0;
    float _powerupZOffset = 0;
};

} // namespace VORN::Tarnox
