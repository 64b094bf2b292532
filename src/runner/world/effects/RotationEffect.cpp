/*
 * Turns its object a little each frame about its own axis, normalizing so that rounding errors do
 * not build up.
 */
#include "runner/world/effects/RotationEffect.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

void RotationEffect::Update() {
    GetTransform().SetLocalRotation(
        glm::normalize(GetTransform().LocalRotation() * AngleAxis(_speed * Time::DeltaTime(), _axis)));
}

VORN_REFLECT(RotationEffect, Component) {
    FIELDS(_axis, _speed);
}

} // namespace VORN::Tarnox
