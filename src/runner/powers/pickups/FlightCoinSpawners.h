#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "runner/world/spawning/Spawner.h"

namespace VORN::Tarnox {

class PogostickCoinSpawner;

/// Lays a trail of coins at flight height that wanders between the lanes, one coin a frame.
class JetpackCoinSpawner final : public Spawner {
public:
    /// Only notes where the trail begins; `SetTarget` starts it.
    void Spawn(Vec3 position, Transform* parent, Component* routineRunner) override;
    /// The trail ends at the depth `target`. Its coins become children of `parent`.
    void SetTarget(float target, Transform* parent);
    /// Lets go of the trail; its coins stay where they are.
    void Reset();
    void WorldReposition(float amount);

    float FlightHeight = 0;

private:
    VORN_REFLECTED;
    Routine LayTrail();
    void PlaceCoin(float lane) const;

    Ref<SingleSpawner> _spawner;
    float _coinYOffset = 6;
    float _distanceBetweenCoins = 30;
    int _coinsBetweenPathNodes = 2; ///< On one lane, before the trail may change it.

    Ref<Transform> _coinParent;
    Ref<Component> _routineRunner;
    RoutineId _trail = 0;
    float _position = 0; ///< The depth of the next coin.
    float _target = 0;
};

/// The pogo stick's one long jump.
class PogostickPickupConfig final : public DataAsset {
public:
    float JumpHeight = 0; ///< Of the apex, above the ground.
    float JumpDistance = 0;
    AnimationCurve JumpHeightCurve;
    float JumpApexTime = 0; ///< From 0 to 1.
    Ref<PogostickCoinSpawner> CoinSpawner;
    float CoinDespawnOffset = 0; ///< How far past the jump's end its coins are removed.
};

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
