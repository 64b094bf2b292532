#pragma once

#include "foundation/signals/EventChannel.h"
#include "runner/powers/pickups/Magnetizable.h"

namespace VORN::Tarnox {

class CharacterGraphicsController;
class CharacterMotor;
class ModelAttachPointType;

/// A trigger volume on the runner that pulls pickups in and collects them. The coin magnet is switched by two channels;
/// the jump magnet by owners, and it works only in the air of a jump.
class Magnetizer final : public Component, public ITriggerListener {
public:
    /// Any address will do as an owner.
    void AddMagnetOwner(const void* owner);
    void RemoveMagnetOwner(const void* owner);
    /// The coin magnet's switches.
    void MagnetizerEnabled();
    void MagnetizerDisabled();

private:
    VORN_REFLECTED;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void HandleMagnetizeCompleted(Ref<Magnetizable> magnetizable);
    /// On while it has owners.
    void RefreshState();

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
