/*
 * Turns a cell's origin into a forced jump: half a cell's depth is added to z, while y, height and
 * speed pass unchanged.
 */
#include "runner/character/triggers/JumpCurve.h"

#include "runner/character/CharacterInfo.h"
#include "runner/world/WorldConstants.h"

namespace VORN::Tarnox {

void JumpCurve::LaunchFrom(Vec3 cell, CharacterMotor& motor) const {
    motor.ForceJumpTo(cell.z + WorldConstants::HalfCellDepth, cell.y, _height, _targetSpeed);
}

VORN_REFLECT(JumpCurve, Component) {
    type.Abstract();
    FIELDS(_targetSpeed, _endOffsetY, _height);
}

} // namespace VORN::Tarnox
