/*
 * Brings a list element to the middle of the viewport. The element's offset is turned into a
 * normalized scroll position, which is then set at once or handed to `DOScroll`. Reading and
 * writing go through `GetNormalizedPos` and `SetScrollPos`, which pick the axis from the scroll
 * direction. With debugging on, the target and the time factor are logged.
 */
#include "ui/scrolling/ScrollListSnapping.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "engine/ui/controls/ScrollRect.h"
#include "ui/UIHelper.h"

namespace VORN::Tarnox {

RectTransform& ScrollListSnapping::View() const {
    return _scrollRect->Viewport();
}

Tween ScrollListSnapping::ScrollToElement(const RectTransform& element, float forceDuration,
                                          AnimationCurve forcedCurve) {
    const int axis = ScrollAxis();
    const float current = GetNormalizedPos(); // First, as it brings the layout up to date.
    const Rect& view = View().GetRect();
    const float delta = view.Center()[axis] - UIExtensions::GetLocalRectRelativeTo(element, View()).Center()[axis];
    // The range is the part of the content that does not fit in the viewport, which is the
    // distance between positions 0 and 1.
    const float range =
        UIExtensions::GetLocalRectRelativeTo(*_scrollRect->Content(), View()).Size()[axis] - view.Size()[axis];
    // A position of 0.9 with a delta of -160 over a range of 800 gives 0.9 + 0.2 = 1.1, which the
    // clamp below cuts to 1. The log shows the value before the cut.
    const float wanted = range > 0 ? current - delta / range : current;
    const float target = Clamp01(wanted);
    if (_debug)
        EngineLog::Info(Format("Scrolling to {0}", wanted));
    if (forceDuration == 0) {
        // The jump happens before returning, so the caller finds the list in its new place.
        SetScrollPos(target);
        return {};
    }
    // Distance is measured to the clamped target, so an element near the end does not lengthen the
    // scroll beyond what is really travelled.
    const float farness = InverseLerp(0, _referenceScrollDistance, std::abs(target - current));
    if (_debug)
        EngineLog::Info(Format("Scroll time factor {0}", farness));
    // A positive forced duration overrides the factor, though the factor is still logged.
    const float seconds = forceDuration > 0 ? forceDuration : Lerp(_minScrollTime, _maxScrollTime, farness);
    return DOScroll(target, seconds).SetEase(Ease::Linear).SetEase(forcedCurve.IsEmpty() ? _scrollEase : forcedCurve);
}

Tween ScrollListSnapping::DOScroll(float endValue, float duration) {
    return Tween::To(
               *this, [this] { return GetNormalizedPos(); }, [this](float value) { SetScrollPos(value); }, endValue,
               duration)
        .SetUnscaled();
}

void ScrollListSnapping::SetScrollPos(float value) {
    if (_scrollDirection == ScrollDirection::Horizontal)
        _scrollRect->SetHorizontalNormalizedPosition(value);
    else
        _scrollRect->SetVerticalNormalizedPosition(value);
}

float ScrollListSnapping::GetNormalizedPos() const {
    return _scrollRect->NormalizedPosition()[ScrollAxis()];
}

VORN_ENUM(ScrollDirection, Vertical, Horizontal);
VORN_REFLECT(ScrollListSnapping, Component) {
    FIELDS(_scrollRect, _scrollDirection, _minScrollTime, _maxScrollTime, _referenceScrollDistance, _scrollEase,
           _debug);
}

} // namespace VORN::Tarnox
