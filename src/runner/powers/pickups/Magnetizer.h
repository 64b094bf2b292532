#pragma once

#include "engine/physics/Collider.h"
#include "foundation/signals/EventChannel.h"

namespace VORN::Tarnox {

class CharacterGraphicsController;
class CharacterMotor;
class ModelAttachPointType;
class Pickup;

/// On a pickup: flies it to a magnet.
class Magnetizable final : public Component {
public:
    Ref<Pickup> AssociatedPickup() const { return _associatedPickup; }
    /// Does nothing when an upper floor lies between the pickup and `characterCenter`.
    void StartMagnetizer(Ref<Transform> goalTransform, Vec3 characterCenter, float speed, bool isSneakersMagnet,
                         Delegate<Ref<Magnetizable>> onCompleted);
    void StopMagnetizer() { StopAllRoutines(); }

private:
    VORN_REFLECTED;
    void OnEnable() override;
    void OnDisable() override { StopMagnetizer(); }
    Routine Magnetize(Ref<Transform> target, float duration, Vec3 offset, Delegate<Ref<Magnetizable>> onCompleted);

    Ref<Transform> _rootTransform;
    bool _onlyMagnetizedBySneakers = false;
    Ref<Collider> _magnetizableCollider; ///< Off during the flight.
    Ref<Pickup> _associatedPickup;
    Vec3 _sneakersTargetOffset{0, -6, 0};
};

/// A trigger volume on the runner that pulls pickups in and collects them. The coin magnet is switched by two channels;
/// the jump magnet by owners, and it works only in the air of a jump.
class Magnetizer final : public Component, public ITriggerListener {
public:
    /// Any address will do as an owner.
    void AddMagnetOwner(const void* owner);
    void RemoveMagnetOwner(const void* owner);

private:
    VORN_REFLECTED;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void HandleMagnetizeCompleted(Ref<Magnetizable> magnetizable);

    Ref<EventChannel> _enableChannel;
    Ref<EventChannel> _disableChannel;
    Ref<Collider> _collider;
    Ref<ModelAttachPointType> _magnetizerAttachPoint;
    float _speed = 150; ///< At the run's starting speed.
    Ref<CharacterMotor> _characterMotor;
    Ref<CharacterGraphicsController> _characterGraphicsController;
    bool _isSneakersMagnet = false;
    std::vector<const void*> _magnetOwners;
};

} // namespace VORN::Tarnox
