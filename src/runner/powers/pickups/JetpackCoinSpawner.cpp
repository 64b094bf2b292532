/*
 * Lays a jetpack's coin trail across frames and logs its steps when `_debug` is set. `Spawn`
 * records the start depth and the component that runs the routine, `SetTarget` starts `LayTrail`
 * on it, and `Reset` stops it. The routine and `WorldReposition` share `_position` and `_target`,
 * so the world can shift while coins are still being laid.
 */
#include "runner/powers/pickups/JetpackCoinSpawner.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"
#include "foundation/random/VornRandomContainer.h"
#include "runner/world/WorldConstants.h"

namespace VORN::Tarnox {

void JetpackCoinSpawner::Spawn(Vec3 position, Transform*, Component* routineRunner) {
    Trace("JetpackCoinSpawner.Spawn");
    Reset();
    _routineRunner = routineRunner;
    _position = position.z;
}

void JetpackCoinSpawner::SetTarget(float target, Transform* parent) {
    Trace(fmt::format("Jetpack coin spawner - SetTarget (spawning coins), target {}", target));
    Reset();
    // Must come after `Reset`, which clears the parent: with none, the routine would end before
    // its first coin.
    _coinParent = parent;
    _target = target;
    _trail = _routineRunner->StartRoutine(LayTrail());
}

void JetpackCoinSpawner::Reset() {
    // Before the first `Spawn` there is no runner, and so no routine to stop.
    if (_routineRunner)
        _routineRunner->StopRoutine(_trail);
    _coinParent = nullptr;
}

void JetpackCoinSpawner::WorldReposition(float amount) {
    Trace(fmt::format("Jetpack coin spawner world repositions. Number of controlled transforms: {}",
                      _coinParent ? _coinParent->ChildCount() : 0));
    _position -= amount;
    _target -= amount;
    // A coin that was collected has left its parent, and may be in use elsewhere.
    if (_coinParent)
        _coinParent->SetPosition(_coinParent->Position() - Vec3(0, 0, amount));
}

Routine JetpackCoinSpawner::LayTrail() {
    Trace(fmt::format("Spawn internal _position {} target {}", _position, _target));
    int lane = 0;
    for (int coins = 1; _position < _target && _coinParent; ++coins) {
        PlaceCoin(static_cast<float>(lane));
        // The floor of 1 prevents a division by zero; a setting of 0 then acts like 1, with a new
        // lane drawn after each coin.
        if (coins % std::max(_coinsBetweenPathNodes, 1) == 0) {
            const int next = std::clamp(lane + VornRandomContainer::Instance().Random.Range(-1, 2), -1, 1);
            // The extra coin bridges the two lanes: from -1 to 0 it lies at -0.5 cell widths. When
            // the clamped draw keeps the lane, the trail runs straight on.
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

void JetpackCoinSpawner::Trace(std::string_view message) const {
    if (_debug)
        EngineLog::Info(message);
}

VORN_REFLECT(JetpackCoinSpawner, Spawner) {
    FIELDS(_spawner, _coinYOffset, _distanceBetweenCoins, _coinsBetweenPathNodes, _debug);
}

} // namespace VORN::Tarnox
