#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace VORN {
class EventChannel;
}

namespace VORN::Tarnox {

/// The flash on the runner when a coin is collected.
class PickupAnimation final : public Component {
public:
    void StartAnimation();

private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float _curvEvaluationSpeed = 1; ///< Times through the curve in a second.
    AnimationCurve _curve;          ///< The scale, from 0 to 1.
    Ref<Transform> _graphics;
    Ref<EventChannel> _coinPickupEvent;
    float _evalTime = 1;
};

} // namespace VORN::Tarnox
