#include "runner/world/spawning/Spawner.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "foundation/pooling/PoolManager.h"
#include "foundation/pooling/SpawnPool.h"
#include "foundation/signals/EventChannel.h"
#include "runner/world/Runner.h"
#include "runner/world/spawning/SpawnedItem.h"

namespace VORN::Tarnox {
namespace {

float RunnerSpeedModifier() {
    const Ref<RunnerBody> motor = FindRunnerBody();
    return motor ? motor->SpeedModifier() : 1;
}

void TellPickup(const Transform& item, bool isInAir, float spawnZ) {
    if (const auto spawned = item.Owner().GetComponent<SpawnedItem>()) {
        spawned->OnSpawned(isInAir, spawnZ);
    }
}

} // namespace

Ref<Transform> Spawner::SpawnItem(Vec3 position, Quat rotation, Transform* parent) const {
    Ref<SpawnPool> pool =
        _poolName.empty() ? PoolManager::GetDefaultSpawnPool() : PoolManager::Pools.TryGetValue(_poolName);
    if (!pool) {
        pool = PoolManager::Pools.Create(_poolName);
    }
    return pool->Spawn(_template, position, rotation, parent);
}

void SingleSpawner::Spawn(Vec3 position, Transform* parent, Component*) {
    if (!_template) {
        return EngineLog::Warning(fmt::format("The spawner {} has no template", Name()));
    }
    SpawnedTransform = SpawnItem(position, {}, parent);
    TellPickup(*SpawnedTransform, false, position.z);
}

Vec3 Curve::SpeedScaledPosition(float t, float scaleT, float speedModifier) const {
    const float anchor = CurveScaleStartZ(scaleT);
    return {0, GetHeighAt(t), anchor + GetZAt(t, _fixedLengthOffset) + speedModifier * (GetZAt(t, _zScale) - anchor)};
}

void Curve::CheckValues() const {
    if (_animationCurve.IsEmpty()) {
        EngineLog::Warning(fmt::format("Curve {} has no animation curve set", Name()));
    }
    for (const auto [axis, scale] : {std::pair('y', _yScale), {'z', _zScale}}) {
        if (scale <= 0) {
            EngineLog::Warning(
                fmt::format("Curve {} has a {}-scale of zero or less [{}]. That's silly.", Name(), axis, scale));
        }
    }
}

int CurveSpawner::NumberOfItems(float speedModifier) const {
    return _scaleWithSpeed ? FloorToInt((_baseNumItems - 0.5) * speedModifier) + 1 : _baseNumItems;
}

Vec3 CurveSpawner::GetCurvePositionAt(float t, float speedModifier) const {
    return _scaleWithSpeed ? _curve->SpeedScaledPosition(t, _scaleT, speedModifier) : _curve->GetRelativePositionAt(t);
}

void CurveSpawner::Spawn(Vec3 position, Transform* parent, Component*) {
    const float speedModifier = RunnerSpeedModifier();
    const int count = NumberOfItems(speedModifier);
    for (int i = 0; i < count; ++i) {
        const float t = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
        const Vec3 place = position + GetCurvePositionAt(t, speedModifier);
        const Transform& coin = *SpawnItem(place, {}, parent);
        TellPickup(coin, _isInAir && i > 0, place.z);
        if (_scaleWithSpeed && _repositionWithSpeed) {
            if (const auto repositioner = coin.Owner().GetComponent<CurveItemRepositioner>()) {
                repositioner->Initialize(this, t);
            }
        }
    }
}

void CurveItemRepositioner::Initialize(Ref<CurveSpawner> curveSpawner, float t) {
    _curveSpawner = curveSpawner;
    _t = t;
    _speedChangeEventChannel->AddListener(this, &CurveItemRepositioner::SpeedChanged);
}

void CurveItemRepositioner::OnDisable() {
    if (std::exchange(_curveSpawner, nullptr)) {
        _speedChangeEventChannel->RemoveListeners(this);
    }
}

void CurveItemRepositioner::SpeedChanged() {
    if (_curveSpawner) {
        GetTransform().SetLocalPosition(_curveSpawner->GetCurvePositionAt(_t, RunnerSpeedModifier()));
    }
}

VORN_REFLECT(Spawner, DataAsset) {
    FIELDS(_template, _poolName);
}
VORN_REFLECT(SingleSpawner, Spawner) {}
VORN_REFLECT(Curve, DataAsset) {
    FIELDS(_animationCurve, _zScale, _yScale, _fixedLengthOffset);
}
VORN_REFLECT(CurveSpawner, Spawner) {
    FIELDS(_curve, _baseNumItems, _scaleWithSpeed, _repositionWithSpeed, _scaleT, _isInAir);
}
VORN_REFLECT(CurveItemRepositioner, Component) {
    FIELD(_speedChangeEventChannel);
}

} // namespace VORN::Tarnox
