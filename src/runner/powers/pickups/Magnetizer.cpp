#include "runner/powers/pickups/Magnetizer.h"

#include "core/EngineLog.h"
#include "meta/crew/model/ModelAttachPoints.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/powers/pickups/Pickup.h"

namespace VORN::Tarnox {

void Magnetizer::OnEnable() {
    _collider->SetEnabled(false);
    if (_isSneakersMagnet)
        return;
    _enableChannel->AddListener(this, [this] { _collider->SetEnabled(true); });
    _disableChannel->AddListener(this, [this] { _collider->SetEnabled(false); });
}

void Magnetizer::OnDisable() {
    if (_isSneakersMagnet)
        return;
    _enableChannel->RemoveListeners(this);
    _disableChannel->RemoveListeners(this);
}

void Magnetizer::AddMagnetOwner(const void* owner) {
    if (std::ranges::count(_magnetOwners, owner) > 0)
        return EngineLog::Warning("Attempting to add magnet owner twice");
    _magnetOwners.push_back(owner);
    _collider->SetEnabled(true);
}

void Magnetizer::RemoveMagnetOwner(const void* owner) {
    if (std::erase(_magnetOwners, owner) == 0)
        return EngineLog::Warning("Attempting to remove unregistered magnet owner");
    _collider->SetEnabled(!_magnetOwners.empty());
}

void Magnetizer::OnTriggerEnter(Collider& other) {
    const auto magnetizable = other.GetComponent<Magnetizable>();
    const CharacterMotor& motor = *_characterMotor;
    if (!magnetizable || (_isSneakersMagnet && (motor.IsFlying() || motor.Grounded())))
        return;
    const auto attachPoints = _characterGraphicsController->ModelGraphics()->AttachPoints();
    magnetizable->StartMagnetizer(attachPoints->GetAttachPoint(_magnetizerAttachPoint), motor.WorldBodyCenterPosition(),
                                  _speed * motor.SpeedModifier(), _isSneakersMagnet,
                                  {this, &Magnetizer::HandleMagnetizeCompleted});
}

void Magnetizer::HandleMagnetizeCompleted(Ref<Magnetizable> magnetizable) {
    if (Owner().ActiveInHierarchy() && magnetizable->AssociatedPickup())
        magnetizable->AssociatedPickup()->PickUp(*_characterMotor);
}

VORN_REFLECT(Magnetizer, Component, ITriggerListener) {
    FIELDS(_enableChannel, _disableChannel, _collider, _magnetizerAttachPoint, _speed, _characterMotor,
           _characterGraphicsController, _isSneakersMagnet);
}

} // namespace VORN::Tarnox
