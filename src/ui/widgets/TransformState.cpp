/*
 * Copies an object's position, rotation and scale relative to its parent, and writes all three
 * back in one call.
 */
#include "ui/widgets/TransformState.h"

namespace VORN::Tarnox {

void TransformState::Save() {
    _savedPosition = _target->LocalPosition();
    _savedRotation = _target->LocalRotation();
    _savedScale = _target->LocalScale();
    ObjectState::Save();
}

void TransformState::Apply() {
    _target->SetLocal(_savedPosition, _savedRotation, _savedScale);
}

VORN_REFLECT(TransformState, ObjectState<Transform>) {
    FIELDS(_savedPosition, _savedRotation, _savedScale);
}

} // namespace VORN::Tarnox
