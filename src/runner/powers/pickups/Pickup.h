#pragma once

#include "engine/scene/Component.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventVariable.h"
#include "runner/world/spawning/SpawnedItem.h"

namespace VORN {
class Mesh;
class MeshRenderer;
class Renderer;
} // namespace VORN

namespace VORN::Tarnox {

class ActivePowerups;
class CharacterMotor;

/// Spins a pickup's model. All turn in step, each a little behind the one before it on the track.
class PickupRotator final : public Component {
public:
    float SpawnZ = 0;

private:
    VORN_REFLECTED;
    void Start() override;
    void Update() override;

    float _rotationSpeed = 180;    ///< Degrees a second.
    float _rotationOffset = -0.9f; ///< Degrees for each unit of depth.
    bool _useVisibilityCheck = true;
    Ref<Renderer> _modelRenderer;
};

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

class CoinPickup final : public Pickup {
    VORN_REFLECTED;
    void OnPickedUp() override;
    void NotifyCoinsCollected() const;

    Ref<EventChannelBool> _pickupAudioEvent; ///< With `IsInAir`.
    Ref<ActivePowerups> _activePowerups;
    Ref<EventChannelInt> _coinsCollectedEvent; ///< With the coin's value.
};

/// Stays on the track during a headstart or any other flight.
class PogoStickPickup final : public Pickup {
public:
    void PickUp(CharacterMotor& motor) override;
};

/// The running season's token: collecting it raises the season-token channel, which the season's manager counts. The
/// world spawns it only while the season lets tokens spawn.
class SeasonTokenPickup final : public Pickup {
    VORN_REFLECTED;
};

/// Shows the letter that its hunt needs next, for as long as it waits on the track.
class LetterPickup final : public Pickup {
public:
    enum class LetterType { WordHunt, CharacterHunt };

    /// Nothing when the hunt is not on, or is complete.
    static std::optional<char> CurrentLetter(LetterType type);

    LetterType Type() const { return _letterType; }
    void PickUp(CharacterMotor& motor) override;
    void ResetPickup();
    /// From 'a' to 'z'.
    void UpdateLetterModel(char letter);

private:
    VORN_REFLECTED;
    void OnEnable() override { HuntProgress().Add(this, &LetterPickup::HandleLetterUpdated); }
    void OnDisable() override { HuntProgress().RemoveAll(this); }
    Event<>& HuntProgress() const;
    void HandleLetterUpdated();

    LetterType _letterType = LetterType::WordHunt;
    std::vector<Shared<Mesh>> _letterMeshes;
    Ref<MeshRenderer> _letterMeshFilter;
    Ref<Transform> _animationRoot;
    bool _pickedUp = false;
};

} // namespace VORN::Tarnox
