#pragma once

#include "core/Event.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace VORN {
class Camera;
} // namespace VORN

namespace VORN::Tarnox {

class UIAnimation;

/// Carries its object from a point of the screen to a rectangle while the `UIAnimation` beside it plays.
class UIAnimationPositioner : public Component {
    VORN_REFLECTED;

    void OnCreate() override;
    void Update() override;
    void Begin();

    float _moveStartTime = 0; ///< Seconds into the play.
    float _moveEndTime = 0;
    AnimationCurve _xAnimation = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve _yAnimation = AnimationCurve::Linear(0, 0, 1, 1);
    float _startScreenX = 0.5f; ///< A share of the camera's view.
    float _startScreenY = 0.5f;
    Ref<RectTransform> _endRect;
    Ref<Camera> _camera;
    bool _debug = false; ///< Logs where the move ends and where each play starts it.

    Ref<UIAnimation> _animation;
    Vec3 _start;
    Vec3 _end;
    float _length = 0; ///< Seconds of the play that started the move.
    float _elapsed = 0;
    bool _isAnimating = false;
    bool _isMoving = false;
};

} // namespace VORN::Tarnox
