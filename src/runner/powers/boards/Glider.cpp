// The board power that turns every fall into a glide.

#include "core/Reflect.h"
#include "engine/animation/Tween.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/chaser/EnemySystem.h"
#include "runner/character/chaser/GuardAndDogBehaviour.h"
#include "runner/character/motor/CharacterAbilityBlueprint.h"
#include "runner/character/motor/CharacterMotorAbilities.h"
#include "runner/character/motor/FallingState.h"
#include "runner/character/motor/MovementAbilityInstance.h"
#include "runner/powers/PowerEffect.h"
#include "runner/powers/boards/RunHoverboardEventPropagator.h"
#include "runner/powers/pickups/Magnetizer.h"

namespace VORN::Tarnox {

// Holds the tunable numbers of a glide. A GliderAbilityInstance takes them in when it is
// constructed and does not look here again.
class GliderAbility final : public CharacterAbilityBlueprint {
public:
    float GlideTime = 1.5f;
    AnimationCurve GlidingCurve; ///< The share of `Gravity` in force, over the glide.
    // The instance takes only the Value, as the pull of a glide in full. On is not read, because
    // StartGlide and EndGlide do the switching.
    ToggleFloat Gravity{false, -100};
    ToggleFloat MinSpeedAddition{false, 0};
    ToggleFloat MaxSpeedAddition{false, 0};
    ToggleFloat GravityMultiplier{false, 0};
};

/// Replaces gravity, while a glide lasts, with a weak one that grows.
class GliderAbilityInstance final : public MovementAbilityInstance, public Trackable {
public:
    explicit GliderAbilityInstance(const GliderAbility& blueprint)
        : GliderAbilityInstance(blueprint.AbilityID(), blueprint.MinSpeedAddition, blueprint.MaxSpeedAddition,
                                blueprint.Gravity.Value, blueprint.GravityMultiplier, blueprint.GlideTime,
                                blueprint.GlidingCurve) {}

    /// With values of its own rather than a blueprint's; `gravity` is that of a glide in full.
    GliderAbilityInstance(std::string abilityId, ToggleFloat minSpeedAddition, ToggleFloat maxSpeedAddition,
                          float gravity, ToggleFloat gravityMultiplier, float glideTime, AnimationCurve curve)
        : MovementAbilityInstance(MovementAbilityValues{.Gravity = {false, 0}}, std::move(abilityId)) {
        Initialize(minSpeedAddition, maxSpeedAddition, gravity, gravityMultiplier, glideTime, std::move(curve));
    }

    using MovementAbilityInstance::Initialize;
    /// Takes new values; a glide under way goes on toward the new gravity.
    void Initialize(ToggleFloat minSpeedAddition, ToggleFloat maxSpeedAddition, float gravity,
                    ToggleFloat gravityMultiplier, float glideTime, AnimationCurve curve) {
        // Hands the instance's own Gravity back to the base, so new values neither switch a
        // running glide off nor make its pull jump at once. The tween picks up the new gravity and
        // curve at its next step.
        MovementAbilityInstance::Initialize({minSpeedAddition, maxSpeedAddition, Gravity, gravityMultiplier});
        _originalGravity = gravity;
        _glideTime = glideTime;
        _glideCurve = std::move(curve);
        SetT(1);
    }

    // Begins again from the start of the curve if a glide is already running. The old tween has to
    // go first, since two would write the same Gravity.Value in turn.
    void StartGlide() {
        _tweener.Kill();
        _tweener = Tween::Progress(*this, _glideTime, [this](float t) { UpdateDynamicGravity(t); });
        // Sets the starting pull before gravity is switched on, as Gravity.Value may still hold
        // the one with which the last glide ended.
        UpdateDynamicGravity(0);
        Gravity.On = true;
    }

    // May be called with no glide under way. Gravity.Value is left as it was, for the next
    // StartGlide to overwrite.
    void EndGlide() {
        _tweener.Kill();
        Gravity.On = false;
    }

private:
    static constexpr float WeakestGravity = -0.01f;

    void UpdateDynamicGravity(float t) {
        // Downward pull is negative, so min picks the stronger one. With a full gravity of -100, a
        // curve value of 0.25 gives -25, while 0 would give no pull at all and is held at -0.01.
        Gravity.Value = std::min(_originalGravity * _glideCurve.Evaluate(t), WeakestGravity);
    }

    float _originalGravity = 0;
    AnimationCurve _glideCurve;
    float _glideTime = 0;
    Tween _tweener;
};

/// Glides from each fall to the next landing, and stands aside during a flight.
class GliderPowerEffect final : public PowerEffect {
    void OnActivated() override {
        CharacterMotor& motor = *Character().Motor();
        motor.Events().OnFallStarted.Add(this, &GliderPowerEffect::OnCharacterFallStarted);
        motor.Events().OnLand.Add(this, &GliderPowerEffect::OnCharacterLand);
        // Set before ResumeEffect and the fall handlers run, since they use the instance without a
        // null check.
        _gliderAbilityInstance = motor.Abilities().AddAbility(New<GliderAbilityInstance>(*_gliderAbility));
        Character().JumpMagnet()->AddMagnetOwner(this);
        for (const auto& channel : {_jetpackEnabled, _pogostickEnabled})
            channel->AddListener(this, &GliderPowerEffect::PauseEffect);
        for (const auto& channel : {_jetpackDisabled, _pogostickDisabled})
            channel->AddListener(this, &GliderPowerEffect::ResumeEffect);
        System<EnemySystem>().GuardAndDogBehaviour()->IsGliderAbilityActive = true;
        ResumeEffect();

        // A fall under way has already raised its event, so it is turned into a glide by hand: the
        // vertical speed gathered so far is dropped, and the glide begins at the end of the frame.
        if (dynamic_cast<FallingState*>(motor.CurrentState().get())) {
            motor.Velocity.y = 0;
            StartRoutine(StartFallDelayed());
        }
    }

    void OnDeactivated() override {
        // The instance doubles as the mark that the effect is on, so a call without an activation,
        // or a second one, does nothing.
        if (!_gliderAbilityInstance)
            return;
        // A StartFallDelayed still waiting would otherwise wake up and use the instance after it
        // has been cleared below.
        StopAllRoutines();
        CharacterMotorEvents& events = Character().Motor()->Events();
        events.OnFallStarted.RemoveAll(this);
        events.OnLand.RemoveAll(this);
        Character().JumpMagnet()->RemoveMagnetOwner(this);
        for (const auto& channel : {_jetpackEnabled, _pogostickEnabled, _jetpackDisabled, _pogostickDisabled})
            channel->RemoveListeners(this);
        System<EnemySystem>().GuardAndDogBehaviour()->IsGliderAbilityActive = false;
        _gliderAbilityInstance->EndGlide();
        // The member is emptied before the unregistering, so whatever that sets off finds the
        // effect already off.
        std::exchange(_gliderAbilityInstance, nullptr)->UnregisterUser(this);
    }

    Routine StartFallDelayed() {
        co_await EndOfFrame();
        OnCharacterFallStarted();
    }

    void OnCharacterFallStarted() {
        _gliderAbilityInstance->StartGlide();
        // Without a propagator the runner glides all the same, only the board's own events are not
        // raised.
        if (const auto board = RunHoverboardEventPropagator::Of(Character()))
            board->StartGlide();
    }

    void OnCharacterLand() {
        _gliderAbilityInstance->EndGlide();
        if (const auto board = RunHoverboardEventPropagator::Of(Character()))
            board->EndGlide();
    }

    void PauseEffect() { _gliderAbilityInstance->UnregisterUser(this); }
    void ResumeEffect() { _gliderAbilityInstance->RegisterUser(this); }

    VORN_REFLECTED;
    Ref<GliderAbility> _gliderAbility;
    Ref<EventChannel> _jetpackEnabled, _jetpackDisabled, _pogostickEnabled, _pogostickDisabled;
    Shared<GliderAbilityInstance> _gliderAbilityInstance; ///< Set while the effect is on.
};

VORN_REFLECT(GliderAbility, CharacterAbilityBlueprint) {
    FIELDS(GlideTime, GlidingCurve, Gravity, MinSpeedAddition, MaxSpeedAddition, GravityMultiplier);
}
VORN_REFLECT(GliderPowerEffect, PowerEffect) {
    FIELDS(_gliderAbility, _jetpackEnabled, _jetpackDisabled, _pogostickEnabled, _pogostickDisabled);
}

} // namespace VORN::Tarnox
