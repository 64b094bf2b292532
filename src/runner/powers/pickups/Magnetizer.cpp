/*
 * Collects pickups that enter a trigger volume. Entry starts the pickup's flight to an attach
 * point on the runner's model, and the end of the flight calls back here to pick it up for the
 * motor. The volume starts switched off. Channels joined in `OnEnable` and left in `OnDisable`
 * switch the coin magnet, while the sneakers magnet follows its list of owners.
 */
#include "runner/powers/pickups/Magnetizer.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/physics/Physics.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/model/ModelAttachPointType.h"
#include "meta/crew/model/ModelAttachPoints.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/powers/pickups/Pickup.h"

namespace VORN::Tarnox {

void Magnetizer::OnEnable() {
    _collider->SetEnabled(false);
    if (_isSneakersMagnet)
        return;
    _enableChannel->AddListener(this, &Magnetizer::MagnetizerEnabled);
    _disableChannel->AddListener(this, &Magnetizer::MagnetizerDisabled);
}

void Magnetizer::MagnetizerEnabled() {
    _collider->SetEnabled(true);
}

void Magnetizer::MagnetizerDisabled() {
    _collider->SetEnabled(false);
}

void Magnetizer::RefreshState() {
    // With two owners, the volume stays on when the first is removed and goes off with the second.
    _collider->SetEnabled(!_magnetOwners.empty());
}

void Magnetizer::OnDisable() {
    if (_isSneakersMagnet)
        return;
    _enableChannel->RemoveListeners(this);
    _disableChannel->RemoveListeners(this);
}

void Magnetizer::AddMagnetOwner(const void* owner) {
    // Each owner is held once, however often it is added, so a single removal releases it.
    if (std::ranges::count(_magnetOwners, owner) > 0)
        return EngineLog::Warning("Attempting to add magnet owner twice");
    _magnetOwners.push_back(owner);
    RefreshState();
}

void Magnetizer::RemoveMagnetOwner(const void* owner) {
    if (std::erase(_magnetOwners, owner) == 0)
        return EngineLog::Warning("Attempting to remove unregistered magnet owner");
    RefreshState();
}

void Magnetizer::OnTriggerEnter(Collider& other) {
    const auto magnetizable = other.GetComponentInChildren<Magnetizable>();
    const CharacterMotor& motor = *_characterMotor;
    // The sneakers magnet skips whatever enters while the runner flies or stands on the ground;
    // the coin magnet has no such limit.
    if (!magnetizable || (_isSneakersMagnet && (motor.IsFlying() || motor.Grounded())))
        return;
    const auto attachPoints = _characterGraphicsController->ModelGraphics()->AttachPoints();
    // The line of sight is checked to the body's centre, though the flight goes to the attach
    // point. The speed grows with the run: 150 at a modifier of 2 gives 300.
    magnetizable->StartMagnetizer(attachPoints->GetAttachPoint(_magnetizerAttachPoint), motor.WorldBodyCenterPosition(),
                                  _speed * motor.SpeedModifier(), _isSneakersMagnet,
                                  {this, &Magnetizer::HandleMagnetizeCompleted});
}

void Magnetizer::HandleMagnetizeCompleted(Ref<Magnetizable> magnetizable) {
    // The flight runs on the pickup and may end after this object was switched off; nothing is
    // collected then, nor when the magnetizable has no pickup.
    if (Owner().ActiveInHierarchy() && magnetizable->AssociatedPickup())
        magnetizable->AssociatedPickup()->PickUp(*_characterMotor);
}

VORN_REFLECT(Magnetizer, Component, ITriggerListener) {
    FIELDS(_enableChannel, _disableChannel, _collider, _magnetizerAttachPoint, _speed, _characterMotor,
           _characterGraphicsController, _isSneakersMagnet);
    METHODS(MagnetizerEnabled, MagnetizerDisabled);
}

} // namespace VORN::Tarnox
