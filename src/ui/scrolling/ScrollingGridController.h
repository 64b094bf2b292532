#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "ui/scrolling/IRecycleScrollingProvider.h"
#include "ui/scrolling/ScrollListSnapping.h"
#include "ui/scrolling/UIRecycleScrolling.h"
#include "ui/scrolling/UIRecycleScrollingElement.h"

namespace VORN::Tarnox {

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
