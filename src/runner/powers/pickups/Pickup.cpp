#include "runner/powers/pickups/Pickup.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/pooling/PoolManager.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "records/AppManagers.h"
#include "records/powers/ActiveGameModifiers.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/powers/boosters/BoosterSystem.h"
#include "runner/session/ActivePowerups.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/PickupDecorationManager.h"
#include "runner/world/effects/MotionEffects.h"
#include "runner/world/spawning/Spawner.h"

namespace VORN::Tarnox {

void PickupRotator::Start() {
    if (_useVisibilityCheck)
        _modelRenderer = GetComponentInChildren<Renderer>();
}

void PickupRotator::Update() {
    if (_modelRenderer && !_modelRenderer->IsVisible())
        return;
    const float yaw = SpawnZ * _rotationOffset * Time::TimeScale + EffectsController::RotationTime * _rotationSpeed;
    GetTransform().SetLocalEulerAngles({0, yaw, 0});
}

void Pickup::OnCreate() {
    _shouldDecorate = !_pickupId.empty() && AppManagers::PickupDecorations().AddPickup(_decorationParent, _pickupId);
}

void Pickup::OnDestroy() {
    if (_shouldDecorate)
        AppManagers::PickupDecorations().RemovePickup(_decorationParent, _pickupId);
}

void Pickup::OnPickedUp() {
    if (_isAlive->Value() && _onPickupEvent)
        _onPickupEvent->Raise();
    Despawn();
}

void Pickup::OnSpawned(bool isInAir, float spawnZ) {
    IsInAir = isInAir;
    if (_rotator) {
        _rotator->SpawnZ = spawnZ;
    }
}

void Pickup::Despawn() {
    if (_pickupRootTransform)
        PoolManager::Despawn(_pickupRootTransform);
    else
        EngineLog::Warning(
            fmt::format("Pickup [{}] does not have a root transform defined. Can't despawn properly!", Name()));
}

void CoinPickup::OnPickedUp() {
    if (_isAlive->Value() && _pickupAudioEvent)
        _pickupAudioEvent->Raise(IsInAir);
    NotifyCoinsCollected();
    Pickup::OnPickedUp();
}

void CoinPickup::NotifyCoinsCollected() const {
    const int coins = _activePowerups->DoubleCoinsPowerupActive->Value() ? 2 : 1;
    if (_coinsCollectedEvent)
        _coinsCollectedEvent->Raise(
            AppManagers::CoreRunner().ActiveModifiers->GetModifiedValue(ModifierSubType::Coin, coins, false));
}

// A jump would take the runner out of a flight that no one then ends, and leave its prop on.
void PogoStickPickup::PickUp(CharacterMotor& motor) {
    if (!SystemProvider::Instance()->GetSystem<BoosterSystem>()->HeadstartActive() && !motor.IsFlying())
        OnPickedUp();
}

std::optional<char> LetterPickup::CurrentLetter(LetterType type) {
    return type == LetterType::WordHunt ? AppManagers::WordHunt().GetCurrentLetter()
                                        : AppManagers::CharacterHunt().GetCurrentLetter();
}

Event<>& LetterPickup::HuntProgress() const {
    return _letterType == LetterType::WordHunt ? AppManagers::WordHunt().OnWordHuntProgress
                                               : AppManagers::CharacterHunt().OnCharacterHuntProgress;
}

void LetterPickup::PickUp(CharacterMotor& motor) {
    _pickedUp = true;
    Pickup::PickUp(motor);
}

void LetterPickup::ResetPickup() {
    _pickedUp = false;
    _animationRoot->SetRotation({});
    _animationRoot->SetLocalPosition({});
}

void LetterPickup::UpdateLetterModel(char letter) {
    if (const int index = letter - 'a'; index >= 0 && index < std::ssize(_letterMeshes))
        _letterMeshFilter->SharedMesh = _letterMeshes[index];
    else
        EngineLog::Error(fmt::format("Couldn't find mesh for letter {}", letter));
}

void LetterPickup::HandleLetterUpdated() {
    if (_pickedUp)
        return;
    if (const std::optional<char> letter = CurrentLetter(_letterType))
        UpdateLetterModel(*letter);
    else
        Despawn();
}

/// Places the letter that its hunt needs next, if there is one.
class LetterSpawner final : public SingleSpawner {
    void Spawn(Vec3 position, Transform* parent, Component* routineRunner) override {
        const std::optional<char> letter = LetterPickup::CurrentLetter(_letterType);
        SpawnedTransform = nullptr;
        if (!letter)
            return;
        SingleSpawner::Spawn(position, parent, routineRunner);
        LetterPickup& pickup = *SpawnedTransform->Owner().GetComponentInChildren<LetterPickup>();
        if (pickup.Type() != _letterType) {
            EngineLog::Error(
                fmt::format("The letter type on the pickup: {} is not the same as the type set on the spawner: {}",
                            pickup.Name(), Name()));
            return;
        }
        pickup.ResetPickup();
        pickup.UpdateLetterModel(*letter);
    }

    VORN_REFLECTED;
    LetterPickup::LetterType _letterType = LetterPickup::LetterType::WordHunt;
};

VORN_ENUM(LetterPickup::LetterType, WordHunt, CharacterHunt);
VORN_REFLECT(PickupRotator, Component) {
    FIELDS(_rotationSpeed, _rotationOffset, _useVisibilityCheck);
}
VORN_REFLECT(Pickup, SpawnedItem) {
    FIELDS(_decorationParent, _pickupId, _onPickupEvent, _pickupRootTransform, _isAlive, _rotator);
}
VORN_REFLECT(CoinPickup, Pickup) {
    FIELDS(_pickupAudioEvent, _activePowerups, _coinsCollectedEvent);
}
VORN_REFLECT(PogoStickPickup, Pickup) {}
VORN_REFLECT(SeasonTokenPickup, Pickup) {}
VORN_REFLECT(LetterPickup, Pickup) {
    FIELDS(_letterType, _letterMeshes, _letterMeshFilter, _animationRoot);
}
VORN_REFLECT(LetterSpawner, SingleSpawner) {
    FIELD(_letterType);
}

} // namespace VORN::Tarnox
