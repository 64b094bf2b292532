#pragma once

#include "foundation/signals/BoolVariable.h"
#include "foundation/signals/EventChannel.h"
#include "runner/powers/pickups/PickupRotator.h"
#include "runner/world/spawning/SpawnedItem.h"

namespace VORN::Tarnox {

class CharacterMotor;

/// Something to collect, on a pooled object. It only raises its channel and leaves; the listeners give the reward.
class Pickup : public SpawnedItem {
public:
    virtual void PickUp(CharacterMotor& motor) { OnPickedUp(); }
    void Despawn();
    Ref<PickupRotator> Rotator() const { return _rotator; }
    void OnSpawned(bool isInAir, float spawnZ) override;

    bool IsInAir = false; ///< Set by its spawner.

protected:
    virtual void OnPickedUp();

    Ref<BoolVariable> _isAlive; ///< The runner.

private:
    VORN_REFLECTED;
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Transform> _decorationParent;
    std::string _pickupId; ///< By which an event's decorations find it; may be empty.
    Ref<EventChannel> _onPickupEvent;
    Ref<Transform> _pickupRootTransform;
    Ref<PickupRotator> _rotator;
    bool _shouldDecorate = false;
};

} // namespace VORN::Tarnox
