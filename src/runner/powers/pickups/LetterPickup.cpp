/*
 * Shows a hunt's next letter on a pickup and keeps it current. While enabled, the pickup listens
 * to its hunt's progress event and then swaps its mesh, or despawns when no letter is left. The
 * spawner asks for the letter before it places an object, so nothing appears when none is needed.
 * `_pickedUp` sets a collected pickup apart from those still waiting, and the spawner clears it
 * before it shows the new letter.
 */
#include "runner/powers/pickups/LetterPickup.h"

#include "core/EngineLog.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "records/AppManagers.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/world/spawning/SingleSpawner.h"

namespace VORN::Tarnox {

std::optional<char> LetterPickup::CurrentLetter(LetterType type) {
    return type == LetterType::WordHunt ? AppManagers::WordHunt().GetCurrentLetter()
                                        : AppManagers::CharacterHunt().GetCurrentLetter();
}

Event<>& LetterPickup::HuntProgress() const {
    return _letterType == LetterType::WordHunt ? AppManagers::WordHunt().OnWordHuntProgress
                                               : AppManagers::CharacterHunt().OnCharacterHuntProgress;
}

void LetterPickup::PickUp(CharacterMotor& motor) {
    // Set before the base call, which raises a channel: should a listener advance the hunt, this
    // pickup must not change its letter or despawn a second time.
    _pickedUp = true;
    Pickup::PickUp(motor);
}

void LetterPickup::ResetPickup() {
    _pickedUp = false;
    _animationRoot->SetRotation({});
    _animationRoot->SetLocalPosition({});
}

void LetterPickup::UpdateLetterModel(char letter) {
    // The meshes are in alphabetical order from 'a', so 'c' takes index 2. A capital gives a
    // negative index, which is logged and leaves the former mesh in place.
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
        // Cleared before the early return, so that a caller does not take the transform of an
        // earlier spawn for a new one.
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
        // The pickup itself changes its mesh only on a progress event, so until then it would show
        // the letter of its former use.
        pickup.UpdateLetterModel(*letter);
    }

    VORN_REFLECTED;
    LetterPickup::LetterType _letterType = LetterPickup::LetterType::WordHunt;
};

VORN_ENUM(LetterPickup::LetterType, WordHunt, CharacterHunt);
VORN_REFLECT(LetterPickup, Pickup) {
    FIELDS(_letterType, _letterMeshes, _letterMeshFilter, _animationRoot);
}
VORN_REFLECT(LetterSpawner, SingleSpawner) {
    FIELD(_letterType);
}

} // namespace VORN::Tarnox
