#include "ui/widgets/UIRotate.h"

#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"

namespace VORN::Tarnox {

void UIRotate::Update() {
    if (_axis == Vec3(0))
        return;
    const float frame = Time::UnscaledDeltaTime();
    _unturnedSeconds += frame;
    // Within half a frame of the step is on time, so that 60 frames a second make exactly 20 steps of three.
    if (_stepsPerSecond > 0 && _unturnedSeconds < 1 / _stepsPerSecond - frame / 2)
        return;
    const Quat turn = AngleAxis(_degreesPerSecond * std::exchange(_unturnedSeconds, 0.0f), glm::normalize(_axis));
    GetTransform().SetLocalRotation(glm::normalize(GetTransform().LocalRotation() * turn));
}
VORN_REFLECT(UIRotate, Component) {
    FIELDS(_degreesPerSecond, _axis, _stepsPerSecond);
}

} // namespace VORN::Tarnox
