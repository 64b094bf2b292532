#pragma once

#include "engine/scene/Object.h"
#include "foundation/signals/BoolVariable.h"
#include "foundation/signals/EventChannel.h"
#include "runner/character/DeathAnimationSet.h"
#include "runner/character/DeathCause.h"
#include "runner/character/StumbleData.h"
#include "runner/world/CharacterMotorEvents.h"

namespace VORN::Tarnox {

/// Who holds invincibility or auto-revive: told apart by address, and named in warnings by the object's name and
/// type when it is one.
class StumbleOwner {
public:
    template <class T>
    StumbleOwner(const T* owner) : _address(owner) {
        if constexpr (std::is_base_of_v<Object, T>)
            _object = owner;
    }

    const void* Address() const { return _address; }
    std::string Text() const;

private:
    const void* _address;
    const Object* _object = nullptr;
};

class RunTutorial;

using DeathCauseEvent = EngineEvent<DeathCause>;

/// Decides what an impact means. A stumble opens a window in which a second one is fatal. Powers can make the runner
/// invincible or turn a death into a revive, and the tutorial turns it into a rewind.
class CharacterStumble final : public Component {
public:
    /// `Reviving` ignores stumbles, but not crashes.
    enum class State { Normal, Stumbling, StumblingToDeath, Killed, Invincible, Reviving };

    State CurrentState() const { return _state; }
    bool IsAlive() const { return _isAlive.Value(); }
    bool HeadstartAllowed() const;

    /// At the start of each run.
    void InitializeStumble();
    void ResetStumbleState();
    /// Once a frame while a run is entered or played.
    void UpdateStumbleState();

    void Stumble(const DeathCause& cause);
    void Kill(DeathCause cause);
    void Revive();
    void ExecuteAutoRevive();
    void RecoverIfStumbling();

    // Each holds while it has any owner. Any address will do as one.
    void AddInvincibilityOwner(StumbleOwner owner, bool allowSafeStumble = false);
    void RemoveInvincibilityOwner(StumbleOwner owner);
    void SetAutoRevive(StumbleOwner power, bool enable);
    void AddAutoReviveOwner(StumbleOwner owner);
    void RemoveAutoReviveOwner(StumbleOwner owner);
    bool IsAutoReviveEnabled() const { return !_autoreviveOwners.empty(); }

    StumbleType GetStumbleType(const DeathCause& cause) const;
    StumbleData GetStumbleData(const DeathCause& cause) const;

    DeathCauseEvent OnStumble;
    DeathCauseEvent OnKilled;
    DeathCauseEvent OnAutoRevive;
    EngineEvent<> OnStumbleRecovered;
    EngineEvent<> OnStumbleReset;

    DeathCause LastDeathCause;
    float StumbleDuration = 0; ///< The window in force; set anew for each run.

private:
    VORN_REFLECTED;

    bool IsStumbling() const { return _state == State::Stumbling || _state == State::StumblingToDeath; }
    void Enter(State state);

    Ref<EventChannel> _characterCaughtEvent;
    Ref<EventChannel> _characterStumbleEvent;
    Ref<EventChannel> _characterHitByMovingTrainEvent;
    Ref<EventChannel> _playerAutoReviveEvent;
    BoolReference _isAlive;
    bool _startStumbled = true; ///< Each run begins inside a stumble window, with the chaser close.
    float _stumbleDuration = 5;
    float _stumbleToDeathDuration = 0.2f;
    float _postReviveInvincibilityDuration = 1;
    std::vector<Ref<EntityType>> _stumbleEntities; ///< Stumbles over these are minor.
    Ref<EntityType> _movingTrainType;
    std::vector<Ref<DeathAnimationSet>> _possibleDeathAnimations;

    float _stumbleTimer = 0;
    State _state = State::Normal;
    std::vector<const void*> _invincibleOwners;
    std::vector<const void*> _autoreviveOwners;
    Ref<RunTutorial> _tutorialSystem;
};

} // namespace VORN::Tarnox
