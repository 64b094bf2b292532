#pragma once

#include "runner/world/spawning/Curve.h"
#include "runner/world/spawning/Spawner.h"

namespace VORN::Tarnox {

/// Places a row of coins along a curve, which may stretch with the runner's speed so that an arc still fits his jump.
class CurveSpawner final : public Spawner {
public:
    /// The runner's speed modifier, or 1 with no runner.
    static float RunnerSpeedModifier();
    void Spawn(Vec3 position, Transform* parent, Component* routineRunner) override;

    int NumberOfItems(float speedModifier) const;
    /// From the spawn position.
    Vec3 GetCurvePositionAt(float t, float speedModifier) const;

private:
    VORN_REFLECTED;

    Ref<Curve> _curve;
    int _baseNumItems = 0;
    bool _scaleWithSpeed = false;
    bool _repositionWithSpeed = false; ///< Placed coins follow later changes of speed.
    float _scaleT = 0.5f;              ///< The point that stays where it is.
    bool _isInAir = false;             ///< For all coins but the first.
};

} // namespace VORN::Tarnox
