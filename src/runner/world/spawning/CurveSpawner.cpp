/*
 * Spreads coins evenly over t from 0 to 1 and places each where the curve puts it at the runner's
 * current speed. `CurveItemRepositioner` later asks for the same t again with the new speed.
 */
#include "runner/world/spawning/CurveSpawner.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "runner/world/Runner.h"
#include "runner/world/spawning/CurveItemRepositioner.h"
#include "runner/world/spawning/SpawnedItem.h"

namespace VORN::Tarnox {

float CurveSpawner::RunnerSpeedModifier() {
    const Ref<RunnerBody> motor = FindRunnerBody();
    return motor ? motor->SpeedModifier() : 1;
}

int CurveSpawner::NumberOfItems(float speedModifier) const {
    // Modifier 1 gives the base number. With a base of 5, modifier 1.5 gives 6.75, floored to 6,
    // plus 1: 7 coins.
    return _scaleWithSpeed ? FloorToInt((_baseNumItems - 0.5) * speedModifier) + 1 : _baseNumItems;
}

Vec3 CurveSpawner::GetCurvePositionAt(float t, float speedModifier) const {
    return _scaleWithSpeed ? _curve->SpeedScaledPosition(t, _scaleT, speedModifier) : _curve->GetRelativePositionAt(t);
}

void CurveSpawner::Spawn(Vec3 position, Transform* parent, Component*) {
    const float speedModifier = RunnerSpeedModifier();
    const int count = NumberOfItems(speedModifier);
    for (int i = 0; i < count; ++i) {
        // A lone coin sits mid-curve; the division would otherwise be by zero.
        const float t = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
        const Vec3 place = position + GetCurvePositionAt(t, speedModifier);
        const Transform& coin = *SpawnItem(place, {}, parent);
        if (!coin.Owner().GetComponent<SpawnedItem>()) {
            // Ends the whole row, since the remaining coins would come from the same spawner.
            return EngineLog::Error(
                fmt::format("The curve spawner {} places {}, which is no coin", Name(), coin.Owner().Name()));
        }
        TellPickup(coin, _isInAir && i > 0, place.z);
        if (_scaleWithSpeed && _repositionWithSpeed) {
            if (const auto repositioner = coin.Owner().GetComponent<CurveItemRepositioner>()) {
                // Coins without this component stay where they were placed.
                repositioner->Initialize(this, t);
            }
        }
    }
}

VORN_REFLECT(CurveSpawner, Spawner) {
    FIELDS(_curve, _baseNumItems, _scaleWithSpeed, _repositionWithSpeed, _scaleT, _isInAir);
}

} // namespace VORN::Tarnox
