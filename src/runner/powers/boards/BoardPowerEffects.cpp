// What a board does while it is ridden. A board's power is made of its shield and one effect for each of its powers.

#include "core/Reflect.h"
#include "foundation/signals/EventVariable.h"
#include "foundation/signals/FloatVariable.h"
#include "records/AppManagers.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/CharacterStumble.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/camera/CameraController.h"
#include "runner/character/camera/CameraEffectsController.h"
#include "runner/character/effects/CharacterEffectsController.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/character/motor/CharacterAbilityInstance.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/character/motor/CharacterMotorAbilities.h"
#include "runner/character/motor/CollisionAbility.h"
#include "runner/character/motor/LaneChangeAbility.h"
#include "runner/character/motor/MovementAbility.h"
#include "runner/character/motor/MovementAbilityInstance.h"
#include "runner/powers/Power.h"
#include "runner/powers/PowerEffect.h"
#include "runner/powers/boards/RunHoverboardEventPropagator.h"
#include "runner/powers/revive/ReviveSystem.h"
#include "runner/session/CoreRunnerManager.h"

namespace VORN::Tarnox {

/// The shield: the board breaks in the runner's place, once, and clears the way ahead.
class HoverboardPowerEffect final : public PowerEffect {
    // Clearing `_finished` lets the same effect take one crash again in each activation.
    void OnActivated() override {
        _finished = false;
        _reviveEvent->AddListener(this, &HoverboardPowerEffect::HandleCrash);
        // `this` is the key under which auto-revive is requested, and OnDeactivated withdraws it
        // with the same key.
        Character().Stumble()->SetAutoRevive(this, _isOn = true);
        Character().Stumble()->RecoverIfStumbling();
        AppManagers::CoreRunner().ActivateHoverboard(this, true);
    }

    void OnDeactivated() override {
        // A second deactivation, or one without an activation, stops here; otherwise it would set
        // the cooldown back to full.
        if (!std::exchange(_isOn, false))
            return;
        _cooldownVariable->SetValue(1);
        _reviveEvent->RemoveListeners(this);
        Character().Stumble()->SetAutoRevive(this, false);
        AppManagers::CoreRunner().ActivateHoverboard(this, false);
    }

    // What is shown is the part of the cooldown still to come: a ratio of 0.25 gives 0.75. In any
    // other status it is 0, and the variable is written only when the number changes.
    void Update() override {
        const bool isCooling = OwnerPower && OwnerPower->Status == Power::StatusType::OnCooldown;
        if (const float left = isCooling ? 1 - OwnerPower->CooldownRatio() : 0; left != _cooldownVariable->Value())
            _cooldownVariable->SetValue(left);
    }

    void HandleCrash() {
        // The status is tested first, so a crash while the power is not active does not use up the
        // shield. Once `_finished` is set, further crashes in the same activation are ignored.
        if (OwnerPower->Status != Power::StatusType::Active || std::exchange(_finished, true))
            return;
        Character().Graphics()->EffectsController()->ShowHoverboardCrashEffect();
        System<ReviveSystem>().ClearArea(Character().GetTransform().Position());
        StartRoutine(HopOff());
    }

    // Waiting for the end of the frame moves the deactivation, which takes the listener off, out
    // of the `_reviveEvent` call that led here.
    Routine HopOff() {
        co_await EndOfFrame();
        // The power may have ended during the wait. The runner still gets the acceleration back
        // and makes the jump.
        if (OwnerPower->Status == Power::StatusType::Active)
            OwnerPower->Deactivate();
        Character().Motor()->SetCanAccelerateForward(true);
        Character().Motor()->Jump();
    }

    VORN_REFLECTED;
    Ref<EventChannel> _reviveEvent;
    Ref<FloatVariable> _cooldownVariable; ///< Runs from 1 to 0 while the board cools down.
    bool _isOn = false;
    bool _finished = false;
};

/// Lets the board's model react to the runner's moves. Set up by itself, it follows them while its object is enabled,
/// on the board that it names, whatever its power does.
class HoverboardVisualPowerEffect final : public PowerEffect {
    static constexpr float LandEventTriggerThreshold = -20; ///< A softer landing plays nothing.

    // Presetting the board here means that Propagator never has to search for one.
    void OnCreate() override {
        if (_selfSetup && _propagator)
            _eventPropagator = _propagator;
    }

    void OnEnable() override {
        if (_selfSetup)
            Subscribe();
    }

    void OnDisable() override {
        if (_selfSetup)
            Unsubscribe();
    }

    void OnActivated() override { Subscribe(); }
    void OnDeactivated() override { Unsubscribe(); }

    // `_motor` doubles as the mark of being subscribed, so a call from OnEnable followed by one
    // from OnActivated adds the listeners once. Without a provider, a character system or a main
    // character it does nothing and leaves `_motor` null, so a later call can still succeed.
    void Subscribe() {
        const Ref<SystemProvider> provider = SystemProvider::Instance();
        const Ref<MainCharacterSystem> characters = provider ? provider->GetSystem<MainCharacterSystem>() : nullptr;
        if (_motor || !characters || !characters->MainCharacter())
            return;
        _motor = characters->MainCharacter()->Motor();
        CharacterMotorEvents& events = _motor->Events();
        events.OnJumpStarted.Add(this, [this](const JumpEventData&) {
            // Only a jump made off the ground and flagged as an air jump counts as a double jump;
            // all others play the plain one.
            if (const Ref<RunHoverboardEventPropagator> board = Propagator())
                _motor->Grounded() || !_motor->IsAirJumping() ? board->Jump() : board->DoubleJump();
        });
        events.OnLaneChangeStarted.Add(this, [this](int) { Play(&RunHoverboardEventPropagator::LaneChangeStarted); });
        events.OnLaneChangeFinished.Add(this, [this] { Play(&RunHoverboardEventPropagator::LaneChangeFinished); });
        events.OnLand.Add(this, [this] {
            // Falling speed is negative, so harder landings lie below the threshold: an impact at
            // -25 plays, one at -8 does not.
            if (_motor->LastImpactVelocity().y <= LandEventTriggerThreshold)
                Play(&RunHoverboardEventPropagator::Land);
        });
    }

    // The listeners come off the stored motor, not the present character's, because that is the
    // one they were added to. Clearing it allows a new Subscribe.
    void Unsubscribe() {
        if (!_motor)
            return;
        CharacterMotorEvents& events = _motor->Events();
        events.OnJumpStarted.RemoveAll(this);
        events.OnLaneChangeStarted.RemoveAll(this);
        events.OnLaneChangeFinished.RemoveAll(this);
        events.OnLand.RemoveAll(this);
        _motor = nullptr;
    }

    /// The first found is kept; without one, the board that the runner rides now is searched on each move.
    Ref<RunHoverboardEventPropagator> Propagator() {
        if (!_eventPropagator)
            _eventPropagator = RunHoverboardEventPropagator::Of(Character());
        return _eventPropagator;
    }

    // Takes the move as a member pointer so that the search for the board and the null check are
    // written once. With no board found, the move is dropped.
    void Play(void (RunHoverboardEventPropagator::*move)()) {
        if (const Ref<RunHoverboardEventPropagator> board = Propagator())
            (*board.*move)();
    }

    VORN_REFLECTED;
    bool _selfSetup = false; ///< Follows the moves while enabled, on `_propagator`, rather than while its power is on.
    Ref<RunHoverboardEventPropagator> _propagator;
    Ref<RunHoverboardEventPropagator> _eventPropagator;
    Ref<CharacterMotor> _motor; ///< The one whose events it hears, while it hears them.
};

/// Keeps the runner low enough to pass under barriers.
class LowriderPowerEffect final : public PowerEffect {
    // The shrink ability belongs to the motor, and this effect is only one user of it. The
    // collision is updated after the user is added or removed, so that it reflects the new state.
    void OnActivated() override {
        Character().Motor()->Abilities().ShrinkAbility()->RegisterUser(this);
        Character().Motor()->UpdateCollision();
    }

    void OnDeactivated() override {
        Character().Motor()->Abilities().ShrinkAbility()->UnregisterUser(this);
        Character().Motor()->UpdateCollision();
    }
};

/// Eases extra speed in and out.
class SpeedupPowerEffect final : public PowerEffect {
    // Each activation adds an instance of its own, which Ramp then brings in from a small share to
    // the full speed.
    void OnActivated() override {
        _abilityInstance = Character().Motor()->Abilities().AddAbility(New<MovementAbilityInstance>(*_speedAbility));
        _abilityInstance->RegisterUser(this);
        ShowStripes(true);
        // The stripes are put away while a jetpack or pogo stick is in use and come back when it
        // ends.
        for (const auto& channel : {_jetpackEnabled, _pogostickEnabled})
            channel->AddListener(this, [this] { ShowStripes(false); });
        for (const auto& channel : {_jetpackDisabled, _pogostickDisabled})
            channel->AddListener(this, [this] { ShowStripes(true); });
        // A ramp down still running would otherwise lower the new instance's share and release it
        // at its end.
        StopAllRoutines();
        StartRoutine(Ramp(true));
    }

    void OnDeactivated() override {
        ShowStripes(false);
        // With the listeners gone, a flight that ends later cannot bring the stripes back.
        for (const auto& channel : {_jetpackEnabled, _pogostickEnabled, _jetpackDisabled, _pogostickDisabled})
            channel->RemoveListeners(this);
        StopAllRoutines();
        // The instance stays registered while its share falls; Ramp releases it at the end.
        if (_abilityInstance)
            StartRoutine(Ramp(false));
    }

    /// A power that expires takes its effects with it before they have ramped down.
    void OnDestroyed() override {
        // The routines stop first, since a ramp that went on would use the instance that Release
        // gives up.
        StopAllRoutines();
        Release();
    }

    // Moves the ability's share by the time passed, once a frame. With a duration of 0.5 s and
    // frames of 0.125 s, t goes 0.25, 0.5, 0.75, 1 when rising, and the share goes 0.75, 0.5,
    // 0.25, 0 when falling.
    Routine Ramp(bool isRising) {
        for (float timer = 0; timer < _speedAdjustmentDuration;) {
            timer += Time::DeltaTime();
            const float t = timer / _speedAdjustmentDuration;
            _abilityInstance->SetT(isRising ? t : 1 - t);
            AnnounceSpeed();
            co_await NextFrame();
        }
        if (!isRising)
            Release();
    }

    // Reached from the end of a falling ramp and from OnDestroyed. The field is emptied as the
    // user is removed, so a second call does nothing.
    void Release() {
        if (!_abilityInstance)
            return;
        std::exchange(_abilityInstance, nullptr)->UnregisterUser(this);
        // Announced after the user is removed, so that the speed target is worked out without this
        // ability.
        AnnounceSpeed();
    }

    // The motor's target is updated before the event is raised, so that listeners that read it
    // find the new speed.
    void AnnounceSpeed() const {
        Character().Motor()->UpdateForwardSpeedTarget();
        if (_speedChangeEventChannel)
            _speedChangeEventChannel->Raise();
    }

    void ShowStripes(bool show) const {
        CameraEffectsController& effects = *System<MainCharacterSystem>().MainCamera()->Effects();
        // With stripes turned off for this power, they are neither started nor stopped, which
        // leaves those of others alone.
        if (_playSpeedStripes)
            show ? effects.PlaySpeedStripes() : effects.StopSpeedStripes();
    }

    VORN_REFLECTED;
    Ref<MovementAbility> _speedAbility;
    bool _playSpeedStripes = true;
    float _speedAdjustmentDuration = 0.5f;
    Ref<EventChannel> _jetpackEnabled, _jetpackDisabled, _pogostickEnabled, _pogostickDisabled;
    Ref<EventChannel> _speedChangeEventChannel;
    Shared<MovementAbilityInstance> _abilityInstance;
};

/// Makes every lane change a teleport: a quicker change, a different collider, and the board's warp effect, which
/// stands aside during a flight.
class TeleportPowerEffect final : public PowerEffect {
    CharacterInfo& Runner() const { return *_characterSystem->MainCharacter(); }

    void OnActivated() override {
        CharacterMotorAbilities& abilities = Runner().Motor()->Abilities();
        _laneChangeAbilityInstance = abilities.AddAbility(New<LaneChangeAbilityInstance>(*_laneChangeAbility));
        _collisionAbilityInstance = abilities.AddAbility(New<CollisionAbilityInstance>(*_collisionAbility));
        // An id of 0 stands for no search under way. An earlier search is stopped so that two do
        // not both initialize the board.
        StopRoutine(std::exchange(_waitForHoverboardRoutine, 0));
        _waitForHoverboardRoutine = StartRoutine(WaitForHoverboard());
        for (const auto& channel : {_jetpackEnabled, _pogostickEnabled})
            channel->AddListener(this, &TeleportPowerEffect::PauseEffect);
        for (const auto& channel : {_jetpackDisabled, _pogostickDisabled})
            channel->AddListener(this, &TeleportPowerEffect::ResumeEffect);
        // Comes after both instances are made, because RegisterAbilities passes over null ones.
        RegisterAbilities(true);
    }

    void OnDeactivated() override {
        // The listeners go first, so that the end of a flight cannot register the abilities again
        // once the power is off.
        for (const auto& channel : {_jetpackEnabled, _pogostickEnabled, _jetpackDisabled, _pogostickDisabled})
            channel->RemoveListeners(this);
        RegisterAbilities(false);
        // Stops a search still under way, which would otherwise initialize a board after the power
        // has ended.
        StopRoutine(std::exchange(_waitForHoverboardRoutine, 0));
        if (_hoverboardController)
            _hoverboardController->Cleanup();
    }

    /// The board's model may come a few frames after the power.
    Routine WaitForHoverboard() {
        // On a later activation the controller is already known, so the loop is skipped and
        // Initialize runs again to set up what Cleanup took down.
        while (!_hoverboardController) {
            _hoverboardController = RunHoverboardEventPropagator::Of(Runner());
            if (!_hoverboardController)
                co_await NextFrame();
        }
        _waitForHoverboardRoutine = 0;
        _hoverboardController->Initialize(Runner());
    }

    // Only the registrations are dropped; the instances are kept, so that ResumeEffect can
    // register the same ones. The controller is null while the board is still being looked for.
    void PauseEffect() {
        RegisterAbilities(false);
        if (_hoverboardController)
            _hoverboardController->PauseEffects();
    }

    void ResumeEffect() {
        RegisterAbilities(true);
        if (_hoverboardController)
            _hoverboardController->StartEffects(Runner());
    }

    // Registers or unregisters this effect as the user of both abilities. The casts give the two
    // different instance types one common pointer type for the list.
    void RegisterAbilities(bool on) {
        for (CharacterAbilityInstance* ability :
             {static_cast<CharacterAbilityInstance*>(_laneChangeAbilityInstance.get()),
              static_cast<CharacterAbilityInstance*>(_collisionAbilityInstance.get())}) {
            if (ability)
                on ? ability->RegisterUser(this) : ability->UnregisterUser(this);
        }
        // Done once both are switched, so that the collider matches the final set of abilities.
        Runner().Motor()->UpdateCollision();
    }

    VORN_REFLECTED;
    Ref<MainCharacterSystem> _characterSystem;
    Ref<LaneChangeAbility> _laneChangeAbility;
    Ref<CollisionAbility> _collisionAbility;
    Ref<EventChannel> _jetpackEnabled, _jetpackDisabled, _pogostickEnabled, _pogostickDisabled;
    Shared<LaneChangeAbilityInstance> _laneChangeAbilityInstance;
    Shared<CollisionAbilityInstance> _collisionAbilityInstance;
    Ref<RunHoverboardEventPropagator> _hoverboardController; ///< Of the board ridden; kept once found.
    RoutineId _waitForHoverboardRoutine = 0;
};

// The fields listed are the ones set up in data; `_isOn` and `_finished` are run state and stay
// out.
VORN_REFLECT(HoverboardPowerEffect, PowerEffect) {
    FIELDS(_reviveEvent, _cooldownVariable);
}
VORN_REFLECT(HoverboardVisualPowerEffect, PowerEffect) {
    FIELDS(_selfSetup, _propagator);
}
// Has no fields, since it works with the motor's own shrink ability.
VORN_REFLECT(LowriderPowerEffect, PowerEffect) {}
VORN_REFLECT(TeleportPowerEffect, PowerEffect) {
    FIELDS(_characterSystem, _laneChangeAbility, _collisionAbility, _jetpackEnabled, _jetpackDisabled,
           _pogostickEnabled, _pogostickDisabled);
}
VORN_REFLECT(SpeedupPowerEffect, PowerEffect) {
    FIELDS(_speedAbility, _playSpeedStripes, _speedAdjustmentDuration, _jetpackEnabled, _jetpackDisabled,
           _pogostickEnabled, _pogostickDisabled, _speedChangeEventChannel);
}

} // namespace VORN::Tarnox
