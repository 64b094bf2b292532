// What the powers that are picked up on the track do. Those of boards are in boards/BoardPowerEffects.cpp.

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "foundation/signals/EventChannelFloat.h"
#include "foundation/signals/EventVariable.h"
#include "foundation/signals/FloatVariable.h"
#include "meta/multipliers/CoreRunMultiplier.h"
#include "records/AppManagers.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/CharacterStumble.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/character/graphics/CharacterPropsController.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/character/motor/CharacterMotorAbilities.h"
#include "runner/character/motor/JumpAbility.h"
#include "runner/character/motor/LaneChangeAbility.h"
#include "runner/character/motor/MovementAbilityInstance.h"
#include "runner/powers/PowerConfig.h"
#include "runner/powers/PowerEffect.h"
#include "runner/powers/boards/RunHoverboardEventPropagator.h"
#include "runner/powers/pickups/JetpackCoinSpawner.h"
#include "runner/powers/pickups/Magnetizer.h"
#include "runner/session/ActivePowerups.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/world/entities/EventDespawner.h"
#include "runner/world/route/RouteGenerationSystem.h"

namespace VORN::Tarnox {

/// Publishes how much of its power is left, for the HUD.
class TimeTrackedPowerEffect : public PowerEffect {
protected:
    // Already 1 here, as the power resets its clock and status before it tells its effects.
    void OnActivated() override { Publish(OwnerPower->ActiveDurationRatio()); }
    // Not called while the power is paused, so the variable keeps its last value until the power
    // resumes.
    void OnUpdated() override { Publish(OwnerPower->ActiveDurationRatio()); }
    // Published as a plain 0, since the power still counts as active while its effects are being
    // switched off, and its ratio could be above 0.
    void OnDeactivated() override { Publish(0); }

private:
    VORN_REFLECTED;
    void Publish(float ratio) {
        if (_durationVariable)
            _durationVariable->SetValue(ratio);
    }

    Ref<FloatVariable> _durationVariable;
};

/// An effect that is no more than a switch.
class SwitchPowerEffect : public TimeTrackedPowerEffect {
protected:
    /// "<what> activated", or deactivated, when `debug`.
    static void Trace(bool debug, std::string_view what, bool on) {
        if (debug)
            EngineLog::Info(fmt::format("{} {}", what, on ? "activated" : "deactivated"));
    }

private:
    // `false` can come without a `true` before it, because `Power::Deactivate` tells its effects
    // whatever the status.
    virtual void Set(bool on) = 0;

    // Final, so that derived effects only supply `Set` and cannot leave out the duration variable.
    void OnActivated() final {
        TimeTrackedPowerEffect::OnActivated();
        Set(true);
    }
    void OnDeactivated() final {
        TimeTrackedPowerEffect::OnDeactivated();
        Set(false);
    }
};

class DoubleCoinsPowerEffect final : public SwitchPowerEffect {
    void Set(bool on) override {
        // A plain flag with no count of owners: the last write decides.
        _activePowerups->DoubleCoinsPowerupActive->SetValue(on);
        Trace(_debug, "Double coins", on);
    }

    VORN_REFLECTED;
    Ref<ActivePowerups> _activePowerups;
    bool _debug = false; ///< Logs each switch.
};

class DoubleScorePowerEffect final : public SwitchPowerEffect {
    void Set(bool on) override {
        AppManagers::CoreRunner().RunMultiplier->SetDoubleScorePowerupActive(on);
        Trace(_debug, "Double score", on);
    }

    VORN_REFLECTED;
    bool _debug = false; ///< Logs each switch.
};

class PlusTenScoreMultiplierPowerEffect final : public SwitchPowerEffect {
    void Set(bool on) override {
        // With the default, 10 goes in on activation and 0 takes it out again.
        AppManagers::CoreRunner().RunMultiplier->SetMysteryPowerupMultiplier(on ? _mysteryPowerupMultiplierValue : 0);
        Trace(_debug, "Plus ten score multiplier", on);
    }

    VORN_REFLECTED;
    int _mysteryPowerupMultiplierValue = 10;
    bool _debug = false; ///< Logs each switch.
};

/// The pull itself is the `Magnetizer`'s, which the power's channels switch.
class MagnetPowerEffect final : public SwitchPowerEffect {
    void Set(bool on) override {
        // A one-off recovery, so there is nothing to undo on the way out.
        if (on)
            Character().Stumble()->RecoverIfStumbling();
    }
};

/// Super sneakers, and every other change to the jump.
class JumpAbilityPowerEffect final : public SwitchPowerEffect {
    void Set(bool on) override { on ? Grant(Character()) : Revoke(Character()); }

    void Grant(CharacterInfo& character) {
        CharacterMotor& motor = *character.Motor();
        // Each activation makes its own instance from the authored ability, and this effect is its
        // user until `Revoke`.
        _abilityInstance = motor.Abilities().AddAbility(New<JumpAbilityInstance>(*_ability));
        _abilityInstance->RegisterUser(this);
        // The listener is keyed by this effect and holds the character by reference, so `Revoke`
        // has to remove it.
        motor.Events().OnJumpStarted.Add(
            this, [&character](const JumpEventData&) { RunHoverboardEventPropagator::PlayJump(character); });
        // `Revoke` reads the same switches, so they must not change while the effect is on, or an
        // owner would be left behind.
        if (_enableJumpMagnet)
            character.JumpMagnet()->AddMagnetOwner(this);
        if (_showSneakers)
            character.Graphics()->PropsController()->AddSneakerOwner(this);
        if (_recoverFromStumble)
            character.Stumble()->RecoverIfStumbling();
    }

    void Revoke(CharacterInfo& character) {
        // The instance doubles as the sign that `Grant` has run; a deactivation without one stops
        // here.
        if (!_abilityInstance)
            return;
        character.Motor()->Events().OnJumpStarted.RemoveAll(this);
        std::exchange(_abilityInstance, nullptr)->UnregisterUser(this);
        if (_enableJumpMagnet)
            character.JumpMagnet()->RemoveMagnetOwner(this);
        if (_showSneakers)
            character.Graphics()->PropsController()->RemoveSneakerOwner(this);
    }

    VORN_REFLECTED;
    Ref<JumpAbility> _ability;
    bool _enableJumpMagnet = false;
    bool _showSneakers = false;
    bool _recoverFromStumble = false;
    Shared<JumpAbilityInstance> _abilityInstance; ///< Set while the effect is on.
};

/// Asks the route for a clear stretch to land on, and flies there along a trail of coins.
class JetpackPowerEffect final : public SwitchPowerEffect {
    // Flight takes two steps. `TakeOff` asks for a landing at an estimated depth, and the flight
    // proper starts in `HandleLandingPlaced`, once the real place is known. `Land` cleans up after
    // both, and may run before any landing was placed.
    void Set(bool on) override { on ? TakeOff(Character()) : Land(Character()); }

    // A speed target of 30 and a multiplier of 2 give 60.
    float FlightSpeed() const { return Character().Motor()->ForwardSpeedTarget() * _flightSpeedMultiplier; }

    void TakeOff(CharacterInfo& character) {
        CharacterMotor& motor = *character.Motor();
        // Listening starts before the request goes out, so an answer raised within that call is
        // not missed.
        _landingPlacedEvent->AddListener(this, &JetpackPowerEffect::HandleLandingPlaced);
        // Measured from the start of the route, not from the world's origin.
        const float depth = motor.WorldPlacerPosition().z - System<RouteGenerationSystem>().StartPos().z;
        // At depth 1000, with 10 s at speed 60, the landing is asked for at 1600.
        _scheduleLandingEvent->Raise(depth + OwnerPower->Config->BaseDuration * FlightSpeed());
        if (_flyingLaneChanging) {
            _laneChangeAbilityInstance =
                motor.Abilities().AddAbility(New<LaneChangeAbilityInstance>(*_flyingLaneChanging));
            _laneChangeAbilityInstance->RegisterUser(this);
        }
        character.Stumble()->AddInvincibilityOwner(this);
    }

    void HandleLandingPlaced(float landingZ) {
        // One answer is enough: a further landing must not start the flight again.
        _landingPlacedEvent->OnTriggered.RemoveAll(this);
        CharacterMotor& motor = *Character().Motor();
        // Read anew, since the runner may have moved on since the request.
        const Vec3 position = motor.WorldPlacerPosition();
        const float speed = FlightSpeed();
        // A landing 660 ahead at speed 60 takes 11 s, though the power was set for 10.
        const float duration = (landingZ - position.z) / speed;
        motor.Fly(_targetHeight, duration, speed, _heightAdjustmentTime);

        _despawner = Instantiate(_eventDespawnerTemplate);
        _coinSpawner->FlightHeight = _targetHeight;
        // At speed 60 with a climb of 0.1 s, the trail starts 200 + 6 = 206 ahead of the runner.
        _coinSpawner->Spawn(position + Vec3(0, 0, _coinZStartOffset + speed * _heightAdjustmentTime), nullptr, this);
        _coinSpawner->SetTarget(landingZ, &_despawner->GetTransform());
        _despawner->Init();
        // Brings the power's clock into line: its 10 s are stretched over the 11 s of flight, so
        // the power ends at about the time that the runner lands.
        OwnerPower->AdjustDuration(duration);
    }

    void Land(CharacterInfo& character) {
        // Still listening if the power ends before an answer came; left in place, the listener
        // would start a flight after the power was over.
        _landingPlacedEvent->OnTriggered.RemoveAll(this);
        if (_laneChangeAbilityInstance)
            _laneChangeAbilityInstance->UnregisterUser(this);
        character.Stumble()->RemoveInvincibilityOwner(this);
        _coinSpawner->Reset();
        if (_despawner)
            _despawner->DespawnAll();
    }

    VORN_REFLECTED;
    Ref<JetpackCoinSpawner> _coinSpawner;
    Ref<EventDespawner> _eventDespawnerTemplate;
    Ref<LaneChangeAbility> _flyingLaneChanging; ///< May be unset.
    float _targetHeight = 0;
    float _flightSpeedMultiplier = 2;
    float _heightAdjustmentTime = 0.1f; ///< Seconds of climb.
    float _coinZStartOffset = 200;      ///< From the top of the climb to the first coin.
    Ref<EventChannelFloat> _scheduleLandingEvent;
    Ref<EventChannelFloat> _landingPlacedEvent;

    Shared<LaneChangeAbilityInstance> _laneChangeAbilityInstance;
    Ref<EventDespawner> _despawner;
};

VORN_REFLECT(TimeTrackedPowerEffect, PowerEffect) {
    FIELD(_durationVariable);
}
// Registered under `TimeTrackedPowerEffect`, as `SwitchPowerEffect` is not reflected and has no
// fields of its own.
VORN_REFLECT(DoubleCoinsPowerEffect, TimeTrackedPowerEffect) {
    FIELDS(_activePowerups, _debug);
}
VORN_REFLECT(DoubleScorePowerEffect, TimeTrackedPowerEffect) {
    FIELD(_debug);
}
VORN_REFLECT(PlusTenScoreMultiplierPowerEffect, TimeTrackedPowerEffect) {
    FIELDS(_mysteryPowerupMultiplierValue, _debug);
}
VORN_REFLECT(MagnetPowerEffect, TimeTrackedPowerEffect) {}
VORN_REFLECT(JumpAbilityPowerEffect, TimeTrackedPowerEffect) {
    FIELDS(_ability, _enableJumpMagnet, _showSneakers, _recoverFromStumble);
}
VORN_REFLECT(JetpackPowerEffect, TimeTrackedPowerEffect) {
    FIELDS(_coinSpawner, _eventDespawnerTemplate, _flyingLaneChanging, _targetHeight, _flightSpeedMultiplier,
           _heightAdjustmentTime, _coinZStartOffset, _scheduleLandingEvent, _landingPlacedEvent);
}

} // namespace VORN::Tarnox
