/*
 * Displaces a train's material and pickups by a distance that shrinks as the runner comes nearer.
 * The chunk's events drive it: spawned graphics supply the material helper and the runner,
 * `LateUpdate` then renews the distance, and despawning resets it all. A null runner marks the
 * train as idle.
 */
#include "runner/world/entities/MovingTrain.h"

#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "runner/world/Runner.h"
#include "runner/world/chunks/Chunk.h"
#include "runner/world/entities/MovingTrainListener.h"

namespace VORN::Tarnox {

namespace {

/// Where pickups wait while their train is not shown.
constexpr Vec3 ParkingPlace{0, -1000, 0};

Ref<MovingTrainListener> FindTrainAudio() {
    const Ref<SystemProvider> provider = SystemProvider::Instance();
    return provider ? provider->GetSystemOf<MovingTrainListener>() : nullptr;
}

} // namespace

void MovingTrain::OnCreate() {
    Chunk& chunk = *GetComponentInParent<Chunk>();
    chunk.OnGraphicsSpawned.Add(this, &MovingTrain::HandleGraphicsSpawned);
    chunk.OnDespawned.Add(this, &MovingTrain::HandleDespawned);
    if (_pickups) {
        _pickupOffset = _pickups->LocalPosition();
    }
    // The offset must be read before this call, which moves the pickups to the parking place while
    // there is no runner.
    ApplyDistance();
}

// Late, so that it goes by where the runner is in the picture of this frame.
void MovingTrain::LateUpdate() {
    if (!_characterMotor) {
        return;
    }
    if (_characterMotor->CanAccelerateForward()) {
        // At speed 1.5, a train placed 40 ahead of the runner is drawn 60 beyond its place; at 0
        // they meet.
        _distance = (GetTransform().Position().z - _characterMotor->WorldBodyCenterPosition().z) * _speed;
    } else {
        // Counts down from the last distance by target speed instead of measured positions: target
        // 10, speed 1 and a 0.02 s frame take off 0.2.
        _distance -= _characterMotor->ForwardSpeedTarget() * Time::DeltaTime() * _speed;
    }
    ApplyDistance();
}

void MovingTrain::HandleGraphicsSpawned() {
    _materialHelper = GetComponentInChildren<TrainMaterialHelper>();
    _characterMotor = FindRunnerBody();
    // An inactive train is not registered, yet `HandleDespawned` unregisters without that check,
    // so a listener may be asked to drop a train it was not given.
    if (const Ref<MovingTrainListener> audio = FindTrainAudio(); audio && Owner().ActiveInHierarchy()) {
        audio->RegisterMovingTrain(this);
    }
}

void MovingTrain::HandleDespawned() {
    _distance = 0;
    _characterMotor = nullptr;
    // Sits between the two resets on purpose: the runner is already null, so the pickups get
    // parked, while the helper is still set, so the material returns to displacement 0.
    ApplyDistance();
    _materialHelper = nullptr;
    if (const Ref<MovingTrainListener> audio = FindTrainAudio()) {
        audio->UnregisterMovingTrain(this);
    }
}

void MovingTrain::ApplyDistance() {
    if (_materialHelper) {
        _materialHelper->Displace(_distance);
    }
    if (_pickups) {
        _pickups->SetLocalPosition(_characterMotor ? _pickupOffset + Axis::Forward * _distance : ParkingPlace);
    }
}

VORN_REFLECT(MovingTrain, TarnoxEntity) {
    FIELDS(_pickups, _speed, _wagons);
}

} // namespace VORN::Tarnox
