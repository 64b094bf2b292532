/*
 * Plays a short scale flash each time the coin event is raised. The event sets the time to 0, and
 * Update runs it up to 1, where it rests until the next coin.
 */
#include "runner/world/effects/PickupAnimation.h"

#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "foundation/signals/EventChannel.h"

namespace VORN::Tarnox {

void PickupAnimation::StartAnimation() {
    _evalTime = 0;
    _graphics->SetLocalScale({});
    _graphics->SetEulerAngles({0, 0, EngineRandom::Range(0.0f, 359.0f)});
}

void PickupAnimation::OnEnable() {
    _coinPickupEvent->AddListener(this, &PickupAnimation::StartAnimation);
}

void PickupAnimation::OnDisable() {
    _coinPickupEvent->RemoveListeners(this);
}

void PickupAnimation::Update() {
    if (_evalTime < 1) {
        const float scale = _curve.Evaluate(_evalTime);
        _evalTime += _curvEvaluationSpeed * Time::DeltaTime();
        // The frame that reaches 1 writes 0, so the graphic ends hidden whatever the curve's last
        // value.
        _graphics->SetLocalScale(Vec3(_evalTime < 1 ? scale : 0));
    }
}

VORN_REFLECT(PickupAnimation, Component) {
    FIELDS(_curvEvaluationSpeed, _curve, _graphics, _coinPickupEvent);
}

} // namespace VORN::Tarnox
