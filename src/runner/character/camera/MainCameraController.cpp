/*
 * Copies the target's position and rotation late in the frame and adds the current shake offset to
 * the position. `Shake` lays out a path of random corners once; a linear tween then walks along it
 * and writes the offset that `LateUpdate` reads. Without a target the object stays where it is.
 */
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
    constexpr float Vibrato = 10;    // swings a second
    constexpr float Randomness = 90; // degrees that each swing may turn away from straight back
    // Made here, once a shake, so that the frames of the shake allocate nothing.
    const int swings = std::max(1, RoundToInt(Vibrato * _shakeDuration));
    // The default 0.4 seconds give 4 swings and 5 points; the first and last stay zero, so the
    // path starts and ends at rest.
    _shakePoints.assign(swings + 1, Vec3(0));
    std::uniform_real_distribution<float> turn(-Randomness, Randomness);
    float angle = std::uniform_real_distribution<float>(0, 360)(_random);
    for (int swing = 1; swing < swings; ++swing) {
        const float fade = static_cast<float>(swings - swing) / static_cast<float>(swings);
        _shakePoints[swing] = Vec3(std::cos(angle * Deg2Rad), std::sin(angle * Deg2Rad), 0) * (_shakeStrength * fade);
        angle += 180 + turn(_random);
    }

    _shake = Vec3(0);
    _shakeTween.Kill();
    _shakeTween = Tween::Progress(*this, _shakeDuration, [this](float progress) {
                      const float along = progress * static_cast<float>(_shakePoints.size() - 1);
                      // At progress 1 `along` is the last index; the cap keeps `from + 1` inside
                      // the array.
                      const int from = std::min(FloorToInt(along), static_cast<int>(_shakePoints.size()) - 2);
                      _shake = LerpUnclamped(_shakePoints[from], _shakePoints[from + 1], along - from);
                  }).SetEase(Ease::Linear);
}

VORN_REFLECT(MainCameraController, Component) {
    FIELDS(_shakeStrength, _shakeDuration, CurrentTransformTarget);
    METHOD(Shake);
}

} // namespace VORN::Tarnox
