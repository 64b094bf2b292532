#pragma once

#include "runner/character/CharacterStumble.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/character/triggers/IJumpCurve.h"

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
