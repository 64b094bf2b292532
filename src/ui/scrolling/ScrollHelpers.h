#pragma once

#include "engine/animation/Tween.h"
#include "ui/scrolling/UIRecycleScrolling.h"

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
};

/// Shows a pinned copy of a row while the row itself is not wholly in the viewport.
class ScrollListFrozenElement : public Component {
public:
    /// The last two heed only the bottom or left edge, and only the top or right one.
    enum class Mode { Default, FreezeBelowMinimum, FreezeAboveMaximum };

    void Initialize(Ref<RectTransform> referenceElement);
    void Refresh();

private:
    VORN_REFLECTED;

    void Start() override;

    Ref<ScrollRect> _scrollRect;
    Ref<SceneObject> _frozenElement;
    Mode _mode = Mode::Default;
    Ref<RectTransform> _referenceElement;
};

/// Provides a recycling list that is laid out as a grid, and pads it with empty cells.
class ScrollingGridController : public Component, public IRecycleScrollingProvider {
public:
    using BuildCallback = std::function<void(UIRecycleScrollingElement&, int index)>;

    void Setup(int numberOfElements, Ref<UIRecycleScrollingElement> contentTemplate, BuildCallback build);
    /// A negative count keeps the old one.
    void RebuildGrid(int newNumberOfElements = -1);
    /// Frees the elements and keeps the slots.
    void CleanupSlots() { _recycleScrolling->CleanupElements(false); }
    /// At the end of the frame, when new slots have their places.
    void ScrollToSlot(int slotIndex);

    int GetNumberOfChildren(UIRecycleScrolling&) override;
    Ref<Transform> GetElementParent(UIRecycleScrolling&, int) override { return _elementsRoot; }
    Ref<UIRecycleScrollingElement> GetElementTemplate(UIRecycleScrolling&, int index) override {
        return index < _count ? _contentTemplate : _emptyCellTemplate;
    }
    void BuildElement(UIRecycleScrollingElement& element, int index) override;

private:
    VORN_REFLECTED;

    Routine ScrollAtEndOfFrame(int slotIndex);

    Ref<UIRecycleScrolling> _recycleScrolling;
    Ref<Transform> _elementsRoot;
    Ref<UIRecycleScrollingElement> _emptyCellTemplate;
    int _maxCellsPerRow = 5;
    int _minCellsPerRow = 0;
    int _minRows = 0;
    Ref<ScrollListSnapping> _scrollListSnapping; ///< May be unset.

    int _count = 0;
    Ref<UIRecycleScrollingElement> _contentTemplate;
    BuildCallback _build;
};

} // namespace VORN::Tarnox
