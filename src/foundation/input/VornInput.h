#pragma once

#include "engine/scene/EngineEvent.h"
#include "foundation/input/GestureInputType.h"
#include "foundation/singletons/SceneSingleton.h"

#include <optional>

namespace VORN {

class Camera;
struct Touch;

/// Turns the first finger into gestures, at most one swipe for each touch.
///
/// A swipe is reported as soon as it is long enough, even if it began on the UI. Any other touch that ends away from
/// the UI is a SingleTap, and then either a DelayedSingleTap (at once) or, as the second of a quick pair, a DoubleTap.
class VornInput final : public SceneSingleton<VornInput> {
public:
    struct InputInfo {
        /// The shortest swipe, in world units at two units in front of the main camera.
        float distanceMin = 0.1f;
        /// Seconds of real time.
        float doubleTapDuration = 0.3f;
    };

    /// While set, no other gesture is reported.
    std::optional<GestureInputType> ExclusiveInput() const { return _exclusiveInput; }
    void SetExclusiveInput(std::optional<GestureInputType> input);
    /// Whether that gesture is allowed now.
    bool CheckInput(GestureInputType input) const { return !_exclusiveInput || input == *_exclusiveInput; }

    using SendTapDelegate = Event<>;
    using SendDoubleTapDelegate = Event<>;

    /// Every gesture, taps included.
    Event<GestureInputType> OnGestureInput;
    SendTapDelegate OnSingleTap;
    SendTapDelegate OnDelayedSingleTap;
    SendDoubleTapDelegate OnDoubleTap;
    Event<> OnExclusiveInputChanged;

private:
    VORN_REFLECTED;

    /// Screen pixels, and seconds of real time since start-up.
    struct Swipe {
        Vec2 start;
        Vec2 end;
        float startTime = 0;
        float endTime = 0;
    };

    void Update() override;
    void HandleControls(const Touch& touch);
    GestureInputType AnalyzeSwipe(const Swipe& swipe);
    void CheckSwipeDir(GestureInputType direction) const;
    void HandleTap();
    void ReportTap(GestureInputType tap, const Event<>& event) const;

    InputInfo _swipeInfo;
    std::optional<GestureInputType> _exclusiveInput;
    Ref<Camera> _camera;
    std::optional<Swipe> _currentSwipe;
    double _lastTapTime = 0;
    bool _wasDoubleTapped = false;
    bool _isTouchOverUI = false;
};

} // namespace VORN
