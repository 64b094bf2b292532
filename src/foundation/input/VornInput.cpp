/*
 * Turns the current touch into swipe and tap events, once per update. HandleControls follows a
 * touch from Began onwards in _currentSwipe, AnalyzeSwipe decides whether the drag is long enough
 * and which way it went, and HandleTap sorts taps by the time since the previous one. Results pass
 * through CheckInput before they are raised, so an exclusive gesture silences the others.
 */
#include "foundation/input/VornInput.h"

#include "engine/render/Camera.h"
#include "engine/ui/input/EventSystem.h"
#include "platform/Input.h"

namespace VORN {

namespace {

constexpr float SwipeMeasuringDepth = 2;
} // namespace

void VornInput::SetExclusiveInput(std::optional<GestureInputType> input) {
    _exclusiveInput = input;
    OnExclusiveInputChanged.Raise();
}

void VornInput::Update() {
    if (const Touch* touch = Input::CurrentTouch()) {
        HandleControls(*touch);
    }
}

void VornInput::HandleControls(const Touch& touch) {
    if (touch.Phase == TouchPhase::Began) {
        _currentSwipe = Swipe{.start = touch.Position, .startTime = static_cast<float>(Time::RealTime())};
        _isTouchOverUI = EventSystem::IsPointerOverUI();
        return;
    }
    // Once a swipe has been reported there is no current swipe, so the rest of that touch is
    // ignored and its end gives no tap.
    if (!_currentSwipe || touch.Phase == TouchPhase::Stationary) {
        return;
    }

    _currentSwipe->end = touch.Position;
    _currentSwipe->endTime = static_cast<float>(Time::RealTime());
    if (const GestureInputType direction = AnalyzeSwipe(*_currentSwipe); direction != GestureInputType::None) {
        _currentSwipe.reset();
        CheckSwipeDir(direction);
    } else if (touch.Phase == TouchPhase::Moved) {
        _isTouchOverUI = EventSystem::IsPointerOverUI();
    } else if (touch.Phase == TouchPhase::Ended) {
        // The UI is not asked again here; the answer stored on Began or the last short move
        // decides.
        _currentSwipe.reset();
        if (!_isTouchOverUI) {
            HandleTap();
        }
    }
}

GestureInputType VornInput::AnalyzeSwipe(const Swipe& swipe) {
    using enum GestureInputType;
    if (!_camera) {
        _camera = Camera::Main();
    }
    // Without a camera no length can be measured, so the touch can still end as a tap.
    if (!_camera) {
        return None;
    }
    const Vec3 from = _camera->ScreenToWorldPoint({swipe.start, SwipeMeasuringDepth});
    const Vec3 to = _camera->ScreenToWorldPoint({swipe.end, SwipeMeasuringDepth});
    if (glm::distance(from, to) < _swipeInfo.distanceMin) {
        return None;
    }

    // An exact diagonal counts as vertical.
    const Vec2 drag = swipe.end - swipe.start;
    if (std::abs(drag.y) >= std::abs(drag.x)) {
        return drag.y >= 0 ? Up : Down;
    }
    return drag.x < 0 ? Left : Right;
}

void VornInput::CheckSwipeDir(GestureInputType direction) const {
    if (CheckInput(direction)) {
        OnGestureInput.Raise(direction);
    }
}

void VornInput::HandleTap() {
    ReportTap(GestureInputType::SingleTap, OnSingleTap);
    // With a window of 0.3, taps at 10.0, 10.2 and 10.4 give a delayed single tap, a double tap,
    // and then neither, because the second tap has used up the pair. The time is stored even when
    // CheckInput blocks the reports.
    const bool followsTap = Time::RealTime() < _lastTapTime + _swipeInfo.doubleTapDuration;
    _lastTapTime = Time::RealTime();
    _wasDoubleTapped = followsTap && !_wasDoubleTapped;
    if (_wasDoubleTapped) {
        ReportTap(GestureInputType::DoubleTap, OnDoubleTap);
    } else if (!followsTap) {
        ReportTap(GestureInputType::DelayedSingleTap, OnDelayedSingleTap);
    }
}

void VornInput::ReportTap(GestureInputType tap, const Event<>& event) const {
    if (CheckInput(tap)) {
        event.Raise();
        OnGestureInput.Raise(tap);
    }
}

VORN_ENUM(GestureInputType, None, Up, Down, Left, Right, SingleTap, DelayedSingleTap, DoubleTap);

VORN_REFLECT(VornInput::InputInfo) {
    FIELDS(distanceMin, doubleTapDuration);
}

VORN_REFLECT(VornInput, SceneSingleton<VornInput>) {
    FIELD(_swipeInfo);
}

} // namespace VORN
