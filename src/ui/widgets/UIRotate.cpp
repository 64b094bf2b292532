#include "ui/widgets/UIRotate.h"

#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"

namespace VORN::Tarnox {

void UIRotate::Update() {
    if (_axis == Vec3(0))
        return;
    const Quat turn = AngleAxis(_degreesPerSecond * Time::UnscaledDeltaTime(), glm::normalize(_axis));
    GetTransform().SetLocalRotation(glm::normalize(GetTransform().LocalRotation() * turn));
}
VORN_REFLECT(UIRotate, Component) {
    FIELDS(_degreesPerSecond, _axis);
}

} // namespace VORN::Tarnox
