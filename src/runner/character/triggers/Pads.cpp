/*
 * Route pieces that mostly wait on a CharacterTrigger and act on the motor it hands over, with
 * boosts, a stumble or a jump. They subscribe in OnCreate, so the trigger must be there by then.
 * The tap pad also listens to input while enabled, and remembers a motor between events. The
 * teleport exit pad has no trigger: it is asked which curve suits an arrival speed.
 */
#include "runner/character/triggers/Pads.h"

#include "core/EngineLog.h"
#include "foundation/input/VornInput.h"
#include "runner/character/CharacterInfo.h"
#include "runner/world/WorldConstants.h"

namespace VORN::Tarnox {

void SpeedTrigger::OnCreate() {
    _trigger->OnCharacterEnter.Add(
        this, [this](Ref<CharacterMotor> motor) { motor->AddSpeedBoost(_additiveAmount, _multiplerAmount); });
}

void SpeedPad::OnCreate() {
    GetComponent<CharacterTrigger>()->OnCharacterEnter.Add(
        this, [this](Ref<CharacterMotor> motor) { motor->SetFixedSpeedBoost(_speed); });
}

void StumbleTrigger::OnCreate() {
    _trigger->OnCharacterEnter.Add(this, &StumbleTrigger::Trip);
}

void StumbleTrigger::Trip(Ref<CharacterMotor> motor) {
    motor->GetComponent<CharacterInfo>()->Stumble()->Stumble(
        {_deathCauseType, HorizontalImpactType::Frontal, VerticalImpactType::Center, _entityType});
}

void JumpCurve::LaunchFrom(Vec3 cell, CharacterMotor& motor) const {
    // `_endOffsetY` plays no part in the throw.
    motor.ForceJumpTo(cell.z + WorldConstants::HalfCellDepth, cell.y, _height, _targetSpeed);
}

void JumpPad::OnCreate() {
    GetComponent<CharacterTrigger>()->OnCharacterEnter.Add(this, &JumpPad::ForceJump);
}

void TapLaunchPad::OnCreate() {
    _trigger->OnCharacterEnter.Add(this, &TapLaunchPad::Hold);
}

void TapLaunchPad::OnEnable() {
    VornInput::Instance()->OnSingleTap.Add(this, &TapLaunchPad::Launch);
}

void TapLaunchPad::OnDisable() {
    _motor = nullptr;
    // The input object may be gone before the pad is, so it is asked for only while it exists.
    if (VornInput::IsInstantiated()) {
        VornInput::Instance()->OnSingleTap.RemoveAll(this);
    }
}

void TapLaunchPad::Hold(Ref<CharacterMotor> motor) {
    _motor = motor;
    _motor->Velocity.z = 0;
    _motor->SetCanAccelerateForward(false);
    _timer = 0;
    // A pad that started disabled gets its tap subscription and its LateUpdate only from here on.
    SetEnabled(true);
}

// Running takes a step forward every frame, so the runner is put back after each, until the tap.
void TapLaunchPad::LateUpdate() {
    if (!_motor || !_motor->IsActive) {
        _motor = nullptr;
        return;
    }
    _timer += Time::DeltaTime();
    const Vec3 spot = GetTransform().Position() + _characterPlacement;
    // The glide starts from the current position, not a stored one, so the fraction applies to the
    // gap that is left: 0.25 s into a 0.5 s glide, that frame closes half of it.
    _motor->Teleport(Lerp(_motor->WorldPlacerPosition(), spot, _timer / _minDuration));
}

void TapLaunchPad::Launch() {
    // Emptying `_motor` first ends the hold, so LateUpdate no longer pulls the runner back and a
    // further tap finds nobody to launch.
    if (const Ref<CharacterMotor> motor = std::exchange(_motor, nullptr)) {
        const Vec3 pad = GetTransform().Position();
        motor->ForceJumpTo(pad.z, pad.y, Height(), Speed());
    }
}

void TeleportExitPad::OnCreate() {
    if (std::ssize(_exitCurves) != GetTransform().ChildCount()) {
        EngineLog::Warning("ExitCurve list count does not match amount of children.");
    }
}

Ref<TeleporterJumpCurve> TeleportExitPad::GetExitCurveOrNull(float currentForwardVelocity, bool forceFirstEntry) const {
    // A forced first curve is a starting candidate, not a final choice. If it asks for 50 and the
    // speed is 40, a later curve asking for 30 qualifies but does not replace it, as 30 is not
    // above 50.
    Ref<TeleporterJumpCurve> best = forceFirstEntry && !_exitCurves.empty() ? _exitCurves.front() : nullptr;
    for (const Ref<TeleporterJumpCurve>& curve : _exitCurves) {
        const float condition = curve->CharacterSpeedCondition();
        // With conditions 30 and 50, a speed of 40 picks the 30 curve, and a speed of 20 picks
        // none unless the first is forced. On equal conditions the earlier curve stays.
        if (condition <= currentForwardVelocity && (!best || condition > best->CharacterSpeedCondition())) {
            best = curve;
        }
    }
    return best;
}

void TreadmillPad::OnCreate() {
    _trigger->OnCharacterEnter.Add(this, [this] {
        const std::string center =
            fmt::format("({}, {}, {})", _treadmillCenter.x, _treadmillCenter.y, _treadmillCenter.z);
        EngineLog::Info(fmt::format("Character entered treadmill. Center {0}, exit speed {1}", center, _exitSpeed));
    });
}

VORN_REFLECT(SpeedTrigger, Component) {
    FIELDS(_trigger, _additiveAmount, _multiplerAmount);
}

VORN_REFLECT(SpeedPad, Component) {
    FIELD(_speed);
}

VORN_REFLECT(StumbleTrigger, Component) {
    FIELDS(_trigger, _deathCauseType, _entityType);
}

VORN_REFLECT(JumpCurve, Component) {
    type.Abstract();
    FIELDS(_targetSpeed, _endOffsetY, _height);
}

VORN_REFLECT(JumpPad, JumpCurve) {}

VORN_REFLECT(TapLaunchPad, JumpCurve) {
    FIELDS(_trigger, _minDuration, _characterPlacement);
}

VORN_REFLECT(TeleporterJumpCurve, JumpCurve) {
    FIELD(_characterSpeedCondition);
}

VORN_REFLECT(TeleportExitPad, Component) {
    FIELD(_exitCurves);
}

VORN_REFLECT(TreadmillPad, Component) {
    FIELDS(_trigger, _exitSpeed, _treadmillCenter);
}

} // namespace VORN::Tarnox
