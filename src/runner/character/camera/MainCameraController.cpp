#include "runner/character/camera/MainCameraController.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

void MainCameraController::LateUpdate() {
    if (CurrentTransformTarget) {
        GetTransform().SetPosition(CurrentTransformTarget->Position() + _shake);
        GetTransform().SetRotation(CurrentTransformTarget->Rotation());
    }
}

void MainCameraController::Shake() {
    constexpr float SwingsPerSecond = 10;
    const auto jitter = [this](float progress) {
        const float phase = Pi * SwingsPerSecond * _shakeDuration * progress;
        // Rates with no common beat keep the axes from moving along one line.
        _shake = Vec3(std::sin(phase), -std::sin(1.37f * phase), 0) * (_shakeStrength * (1 - progress));
    };
    _shakeTween.Kill();
    _shakeTween = Tween::Progress(*this, _shakeDuration, jitter).SetEase(Ease::Linear);
}

VORN_REFLECT(MainCameraController, Component) {
    FIELDS(_shakeStrength, _shakeDuration, CurrentTransformTarget);
    METHOD(Shake);
}

} // namespace VORN::Tarnox
