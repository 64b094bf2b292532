#pragma once

#include "foundation/input/GestureInputType.h"
#include "runner/character/CharacterStumble.h"
#include "runner/character/triggers/CharacterTrigger.h"

// Pieces of the route that do something to the runner who enters their trigger.

namespace VORN::Tarnox {

class SpeedTrigger final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;

    Ref<CharacterTrigger> _trigger;
    float _additiveAmount = 0;
    float _multiplerAmount = 1;
};

/// Sits beside its trigger.
class SpeedPad final : public Component {
public:
    float Additive() const { return _speed; }

private:
    VORN_REFLECTED;

    void OnCreate() override;

    float _speed = 50;
};

/// Trips the runner without stopping it, as a bush does.
class StumbleTrigger final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;
    void Trip(Ref<CharacterMotor> motor);

    Ref<CharacterTrigger> _trigger;
    DeathCauseType _deathCauseType = DeathCauseType::Unknown;
    Ref<EntityType> _entityType;
};

/// What a route's jump preview reads of an arc.
class IJumpCurve {
public:
    virtual float Speed() const = 0;
    virtual float Height() const = 0;
    /// How much higher than its start the arc is meant to end; a note for whoever lays out the route.
    virtual float EndOffsetY() const = 0;

protected:
    ~IJumpCurve() = default;
};

/// An authored arc to throw the runner along.
class JumpCurve : public Component, public IJumpCurve {
public:
    float Speed() const override { return _targetSpeed; }
    float Height() const override { return _height; }
    float EndOffsetY() const override { return _endOffsetY; }

    /// The arc starts in the middle of the cell whose origin is `cell`.
    void LaunchFrom(Vec3 cell, CharacterMotor& motor) const;
    /// From its own cell.
    void ForceJump(Ref<CharacterMotor> motor) const { LaunchFrom(GetTransform().Position(), *motor); }

protected:
    explicit JumpCurve(float targetSpeed = 18) : _targetSpeed(targetSpeed) {}

private:
    VORN_REFLECTED;

    float _targetSpeed;
    float _endOffsetY = 0;
    float _height = 10;
};

/// Launches on contact. Sits beside its trigger.
class JumpPad final : public JumpCurve {
private:
    void OnCreate() override;
};

/// Holds the runner until the player taps. It may start disabled.
class TapLaunchPad final : public JumpCurve {
public:
    TapLaunchPad() : JumpCurve(40) {}

    /// Leaves every gesture to the motor's state.
    bool ProcessInputOverride(CharacterMotor& /*motor*/, GestureInputType /*direction*/) const { return false; }

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Hold(Ref<CharacterMotor> motor);
    void Launch();

    Ref<CharacterTrigger> _trigger;
    float _minDuration = 0.5f;              ///< Of the glide onto the spot.
    Vec3 _characterPlacement{0, 0, 5.625f}; ///< The spot, from the pad.
    float _timer = 0;
    Ref<CharacterMotor> _motor; ///< While one is held.
};

class TeleporterJumpCurve final : public JumpCurve {
public:
    /// The least entry speed that it is meant for.
    float CharacterSpeedCondition() const { return _characterSpeedCondition; }

private:
    VORN_REFLECTED;

    float _characterSpeedCondition = 30;
};

/// Where a teleport ends. Each child holds one of its curves.
class TeleportExitPad final : public Component {
public:
    /// The curve with the highest condition that the speed meets. `forceFirstEntry` admits the first curve regardless.
    Ref<TeleporterJumpCurve> GetExitCurveOrNull(float currentForwardVelocity, bool forceFirstEntry) const;

private:
    VORN_REFLECTED;

    void OnCreate() override;

    std::vector<Ref<TeleporterJumpCurve>> _exitCurves;
};

/// Only logs the runner's arrival.
class TreadmillPad final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;

    Ref<CharacterTrigger> _trigger;
    float _exitSpeed = 40;
    Vec3 _treadmillCenter{0, 0, 5.625f};
};

} // namespace VORN::Tarnox
