/*
 * Moves, turns and flashes scene objects each frame, through small components that do not call one
 * another. The followers take their pose in LateUpdate from a target or the runner; the others
 * work in Update from the clock. A resting pose is recorded in OnCreate, so the object must be
 * placed before then.
 */
#include "runner/world/effects/MotionEffects.h"

#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "runner/world/Runner.h"
#include "runner/world/effects/Smoothed.h"

#include <array>

namespace VORN::Tarnox {

void SmoothFollow::FastForward() {
    if (Target) {
        GetTransform().SetPosition(Target->Position());
        GetTransform().SetLocalRotation(Target->LocalRotation());
    }
}

void SmoothFollow::OnCreate() {
    _baseRotation = GetTransform().LocalEulerAngles();
    if (_defaultTarget) {
        Target = _defaultTarget;
    }
}

// An axis with its toggle off takes the target's position at once, without the offset, or keeps
// the angle recorded in OnCreate. Positions are in world space, angles in local space.
void SmoothFollow::LateUpdate() {
    if (!Target) {
        return;
    }
    const std::array moves{_smoothPosX, _smoothPosY, _smoothPosZ};
    const std::array turns{_smoothRotX, _smoothRotY, _smoothRotZ};
    Vec3 position = Target->Position();
    Vec3 angles = _baseRotation;
    for (int axis = 0; axis < 3; ++axis) {
        if (moves[axis].On) {
            position[axis] = _positionOffset[axis] + DampedStep(GetTransform().Position()[axis], position[axis],
                                                                _posSmoothVelocity, moves[axis].Value);
        }
        if (turns[axis].On) {
            angles[axis] =
                DampedAngleStep(angles[axis], Target->LocalEulerAngles()[axis], _rotSmoothVelocity, turns[axis].Value);
        }
    }
    GetTransform().SetPosition(position);
    GetTransform().SetLocalEulerAngles(angles);
}

// Keeps the rotations in the order of the roots, since LateUpdate matches them by index.
void EffectFollowPlayerAxis::OnCreate() {
    for (const Ref<Transform>& root : _effectRoots) {
        _effectRotation.push_back(root->Rotation());
    }
}

void EffectFollowPlayerAxis::LateUpdate() {
    const Ref<RunnerBody> motor = FindRunnerBody();
    for (size_t i = 0; motor && i < _effectRoots.size(); ++i) {
        _effectRoots[i]->SetPosition(motor->GetTransform().Position());
        _effectRoots[i]->SetRotation(_effectRotation[i]);
    }
}

void RotationEffect::Update() {
    // Multiplying on the right turns it about its own axis. At the default speed, a frame of 0.02
    // seconds adds 0.2 degrees.
    GetTransform().SetLocalRotation(
        glm::normalize(GetTransform().LocalRotation() * AngleAxis(_speed * Time::DeltaTime(), _axis)));
}

void OffsetEffect::Update() {
    GetTransform().SetLocalPosition(_startPos + static_cast<float>(std::sin(Time::Now() * _frequency)) * _offsets);
}

void MenuLightningEffect::Update() {
    if ((_timeLeft -= Time::DeltaTime()) <= 0) {
        Flash(!_isLit);
    }
}

// Also sets the time until the next change, fixed when lit and random when dark. Only the children
// are switched, so the object that counts the time stays active.
void MenuLightningEffect::Flash(bool on) {
    _isLit = on;
    _timeLeft = on ? _duration : EngineRandom::Range(_minDelay, _maxDelay);
    for (const Transform* child : GetTransform().Children()) {
        child->Owner().SetActive(on);
    }
}

VORN_REFLECT(EffectsController, Component) {}
VORN_REFLECT(SmoothFollow, Component) {
    FIELDS(_defaultTarget, _smoothPosX, _smoothPosY, _smoothPosZ, _smoothRotX, _smoothRotY, _smoothRotZ,
           _positionOffset);
    METHOD(FastForward);
}
VORN_REFLECT(EffectFollowPlayerAxis, Component) {
    FIELD(_effectRoots);
}
VORN_REFLECT(RotationEffect, Component) {
    FIELDS(_axis, _speed);
}
VORN_REFLECT(OffsetEffect, Component) {
    FIELDS(_offsets, _frequency);
}
VORN_REFLECT(MenuLightningEffect, Component) {
    FIELDS(_duration, _minDelay, _maxDelay);
}

} // namespace VORN::Tarnox
