/*
 * Moves its object from a point in the camera's view to a target rectangle, within a time window
 * of the neighbouring UIAnimation's play. Each start event takes fresh end points and places the
 * object at the first; Update then counts unscaled seconds itself. The x and y coordinates follow
 * separate curves, and z is left alone during the move.
 */
#include "ui/widgets/UIAnimationPositioner.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {
namespace {

std::string Text(Vec3 position) {
    return fmt::format("({}, {}, {})", position.x, position.y, position.z);
}

} // namespace

void UIAnimationPositioner::OnCreate() {
    _animation = GetComponent<UIAnimation>();
    _end = _endRect->Position();
    _animation->OnPlayStarted.Add(this, &UIAnimationPositioner::Begin);
    _animation->OnPlayStopped.Add(this, [this] { _isAnimating = false; });
    if (_debug)
        EngineLog::Info(Format("UIAnimationPositioner: Endposition: {0}", Text(_end)));
}

void UIAnimationPositioner::Begin() {
    // The length is already that of the new clip, because Play selects it before raising
    // OnPlayStarted.
    _length = _animation->GetAnimationLength();
    _elapsed = 0;
    _end = _endRect->Position();
    _isAnimating = true;
    _isMoving = false;
    _start = _camera->ViewportToWorldPoint({_startScreenX, _startScreenY, 0});
    // The parent's depth replaces the one from the camera, so the object must have a parent.
    _start.z = GetTransform().Parent()->Position().z;
    GetTransform().SetPosition(_start);
    if (_debug)
        EngineLog::Info(Format("Animation triggered: Start position {0}", Text(_start)));
}

// The move begins on the first frame after its start time, and takes its last step on the first frame after its end.
void UIAnimationPositioner::Update() {
    if (!_isAnimating)
        return;
    _elapsed += Time::UnscaledDeltaTime();
    if (_isMoving) {
        // A window from 0.2 to 0.7 gives 0.5 at 0.45 seconds. The last step can exceed 1, so the
        // curve results are clamped.
        const float t = (_elapsed - _moveStartTime) / (_moveEndTime - _moveStartTime);
        GetTransform().SetPosition({Lerp(_start.x, _end.x, Clamp01(_xAnimation.Evaluate(t))),
                                    Lerp(_start.y, _end.y, Clamp01(_yAnimation.Evaluate(t))),
                                    GetTransform().Position().z});
    }
    // With that window, a frame at 0.75 takes the last step and ends the move; the comparison with
    // the end time then keeps later frames from restarting it.
    if (_isMoving && _elapsed > _moveEndTime)
        _isMoving = false;
    else if (!_isMoving && _elapsed > _moveStartTime)
        _isMoving = _elapsed <= _moveEndTime;
    if (_elapsed > _length)
        _isAnimating = false;
}

VORN_REFLECT(UIAnimationPositioner, Component) {
    FIELDS(_moveStartTime, _moveEndTime, _xAnimation, _yAnimation, _startScreenX, _startScreenY, _endRect, _camera,
           _debug);
}

} // namespace VORN::Tarnox
