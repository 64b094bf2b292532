#include "foundation/common/RotateAroundObject.h"

#include "core/Reflect.h"
#include "platform/Input.h"

namespace VORN {

void RotateAroundObject::Update() {
    if (!_pivot || !(_autoRotate || Input::IsPointerHeld())) {
        return;
    }
    Vec2 degrees = _rotationSpeeds * Time::DeltaTime();
    if (!_autoRotate) {
        constexpr float PointerSensitivity = 10;
        degrees *= Input::MouseAxes() * Vec2(_invertMouseX ? -1 : 1, _invertMouseY ? -1 : 1) * PointerSensitivity;
    }
    Orbit(Axis::Up, degrees.x);
    Orbit(Axis::Right, degrees.y);
}

void RotateAroundObject::Orbit(Vec3 axis, float degrees) {
    Transform& transform = GetTransform();
    const Quat turn = AngleAxis(degrees, axis);
    const Vec3 center = _pivot->Position();
    transform.SetPosition(center + turn * (transform.Position() - center));
    transform.SetRotation(glm::normalize(turn * transform.Rotation()));
}

VORN_REFLECT(RotateAroundObject, Component) {
    FIELDS(_pivot, _rotationSpeeds, _invertMouseX, _invertMouseY, _autoRotate);
}

} // namespace VORN
