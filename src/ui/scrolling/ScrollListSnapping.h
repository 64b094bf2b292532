#pragma once

#include "engine/animation/Tween.h"
#include "ui/scrolling/IRecycleScrollingProvider.h"
#include "ui/scrolling/UIRecycleScrolling.h"
#include "ui/scrolling/UIRecycleScrollingElement.h"

namespace VORN::Tarnox {

enum class ScrollDirection { Vertical, Horizontal };

/// Scrolls a list so that an element comes to the middle of its viewport, on real time.
class ScrollListSnapping : public Component {
public:
    RectTransform& View() const;
    /// A negative duration is taken from the distance; 0 jumps, and gives an empty tween. An empty curve means the
    /// authored one.
    Tween ScrollToElement(const RectTransform& element, float forceDuration = -1, AnimationCurve forcedCurve = {});
    Tween DOScroll(float endValue, float duration);
    void SetScrollPos(float value);
    float GetNormalizedPos() const;

private:
    VORN_REFLECTED;

    int ScrollAxis() const { return _scrollDirection == ScrollDirection::Horizontal ? 0 : 1; }

    Ref<ScrollRect> _scrollRect;
    ScrollDirection _scrollDirection = ScrollDirection::Vertical;
    float _minScrollTime = 0;
    float _maxScrollTime = 1.5f;
    float _referenceScrollDistance = 0.5f; ///< The share of the range that takes the longest time.
    AnimationCurve _scrollEase;            ///< Linear when empty.
    bool _debug = false;                   ///< Logs each scroll's target and its time factor.
};

} // namespace VORN::Tarnox
