#pragma once

#include "engine/scene/Component.h"
#include "runner/world/spawning/SingleSpawner.h"
#include "runner/world/spawning/Spawner.h"

namespace VORN::Tarnox {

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
    void Trace(std::string_view message) const;

    Ref<SingleSpawner> _spawner;
    float _coinYOffset = 6;
    float _distanceBetweenCoins = 30;
    int _coinsBetweenPathNodes = 2; ///< On one lane, before the trail may change it.
    bool _debug = false;            ///< Logs each step of the trail.

    Ref<Transform> _coinParent;
    Ref<Component> _routineRunner;
    RoutineId _trail = 0;
    float _position = 0; ///< The depth of the next coin.
    float _target = 0;
};

} // namespace VORN::Tarnox
