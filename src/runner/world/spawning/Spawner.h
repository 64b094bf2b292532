#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace VORN {
class EventChannel;
}

namespace VORN::Tarnox {

/// Knows how to put one kind of thing on the track. The things are pooled, and become children of the given parent.
class Spawner : public DataAsset {
public:
    /// `position` is in the world. A spawner that takes several frames runs on `routineRunner`.
    virtual void Spawn(Vec3 position, Transform* parent, Component* routineRunner) = 0;

protected:
    Ref<Transform> SpawnItem(Vec3 position, Quat rotation, Transform* parent) const;

    Ref<SceneObject> _template;

private:
    VORN_REFLECTED;

    std::string _poolName; ///< Empty for the default pool. It is made when there is none.
};

/// Places one object.
class SingleSpawner : public Spawner {
public:
    void Spawn(Vec3 position, Transform* parent, Component* routineRunner) override;

    Ref<Transform> SpawnedTransform; ///< Of the last `Spawn`.
};

/// A path along z, centred on its origin, for t from 0 to 1.
class Curve final : public DataAsset {
public:
    float Width() const { return _zScale + _fixedLengthOffset; }
    float GetHeighAt(float t) const { return _animationCurve.Evaluate(t) * _yScale; }
    static float GetZAt(float t, float width) { return (t - 0.5f) * width; }
    Vec3 GetRelativePositionAt(float t) const { return {0, GetHeighAt(t), GetZAt(t, Width())}; }
    float CurveScaleStartZ(float scaleT) const { return GetZAt(scaleT, Width()); }
    /// With the curved part stretched by `speedModifier`, about the point `scaleT`.
    Vec3 SpeedScaledPosition(float t, float scaleT, float speedModifier) const;
    /// Warns of values that make no sense.
    void CheckValues() const;

private:
    VORN_REFLECTED;

    AnimationCurve _animationCurve;
    float _zScale = 1; ///< The length that stretches with speed,
    float _yScale = 1;
    float _fixedLengthOffset = 0; ///< and the length that does not.
};

/// Places a row of coins along a curve, which may stretch with the runner's speed so that an arc still fits his jump.
class CurveSpawner final : public Spawner {
public:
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

/// On a coin: keeps it on its curve when the runner's speed changes.
class CurveItemRepositioner final : public Component {
public:
    void Initialize(Ref<CurveSpawner> curveSpawner, float t);

private:
    VORN_REFLECTED;

    void OnDisable() override;
    void SpeedChanged();

    Ref<EventChannel> _speedChangeEventChannel;
    Ref<CurveSpawner> _curveSpawner;
    float _t = 0;
};

} // namespace VORN::Tarnox
