#include "ui/widgets/UIAnimationPositioner.h"

#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {

void UIAnimationPositioner::OnCreate() {
    UIAnimation& animation = *GetComponent<UIAnimation>();
    animation.OnPlayStarted.Add(this, &UIAnimationPositioner::Begin);
    animation.OnPlayStopped.Add(this, [this] { _isAnimating = false; });
}

void UIAnimationPositioner::Begin() {
    _elapsed = 0;
    _isAnimating = true;
    _end = _endRect->Position();
    _start = _camera->ViewportToWorldPoint({_startScreenX, _startScreenY, 0});
    _start.z = GetTransform().Parent()->Position().z;
    GetTransform().SetPosition(_start);
}

void UIAnimationPositioner::Update() {
    if (!_isAnimating)
        return;
    _elapsed += Time::UnscaledDeltaTime();
    if (_elapsed <= _moveStartTime)
        return;
    _isAnimating = _elapsed < _moveEndTime;
    const float t = _isAnimating ? InverseLerp(_moveStartTime, _moveEndTime, _elapsed) : 1;
    GetTransform().SetPosition({Lerp(_start.x, _end.x, _xAnimation.Evaluate(t)),
                                Lerp(_start.y, _end.y, _yAnimation.Evaluate(t)), GetTransform().Position().z});
}
VORN_REFLECT(UIAnimationPositioner, Component) {
    FIELDS(_moveStartTime, _moveEndTime, _xAnimation, _yAnimation, _startScreenX, _startScreenY, _endRect, _camera);
}

} // namespace VORN::Tarnox
