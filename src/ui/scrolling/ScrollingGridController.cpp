/*
 * Feeds a recycling list as its provider and lays its elements out as a padded grid. `Setup` must
 * come first, as it stores the template and callback and registers this object with the list.
 * `RebuildGrid` then notifies the list whenever the data changes, and the list's requests are
 * answered from the stored count.
 */
#include "ui/scrolling/ScrollingGridController.h"

#include "engine/ui/controls/ScrollRect.h"
#include "ui/UIHelper.h"

namespace VORN::Tarnox {

void ScrollingGridController::Setup(int numberOfElements, Ref<UIRecycleScrollingElement> contentTemplate,
                                    BuildCallback build) {
    _contentTemplate = contentTemplate;
    _build = std::move(build);
    _recycleScrolling->SetProvider(this);
    RebuildGrid(numberOfElements);
}

void ScrollingGridController::RebuildGrid(int newNumberOfElements) {
    // Calling without a count refreshes the same number of cells, for when only their contents
    // have changed.
    if (newNumberOfElements >= 0)
        _count = newNumberOfElements;
    _recycleScrolling->NotifyNewData(true);
}

void ScrollingGridController::ScrollToSlot(int slotIndex) {
    // Without a snapping component the request is dropped.
    if (_scrollListSnapping)
        StartRoutine(ScrollAtEndOfFrame(slotIndex));
}

Routine ScrollingGridController::ScrollAtEndOfFrame(int slotIndex) {
    co_await EndOfFrame{};
    _scrollListSnapping->ScrollToElement(_recycleScrolling->RecycleScrollingSlots().at(slotIndex)->GetRectTransform());
}

int ScrollingGridController::GetNumberOfChildren(UIRecycleScrolling&) {
    // Rounds up, so a partly filled row counts as a row: 6 elements at 5 per row make 2.
    const int rows = (_count + _maxCellsPerRow - 1) / _maxCellsPerRow;
    const int cells = _count + _minCellsPerRow * std::max(_minRows - rows, 0);
    const int inLastRow = cells % _maxCellsPerRow;
    // With at least 3 cells per row, those 6 elements leave 1 in the last row and get 2 empty
    // cells, 8 in all. A full last row needs none.
    return inLastRow == 0 ? cells : cells + std::max(_minCellsPerRow - inLastRow, 0);
}

void ScrollingGridController::BuildElement(UIRecycleScrollingElement& element, int index) {
    if (index >= _count)
        return;
    // The scale is reset before the callback runs, so a scale set by the callback stays.
    element.GetTransform().SetLocalScale(Vec3(1));
    _build(element, index);
}
VORN_REFLECT(ScrollingGridController, Component) {
    FIELDS(_recycleScrolling, _elementsRoot, _emptyCellTemplate, _maxCellsPerRow, _minCellsPerRow, _minRows,
           _scrollListSnapping);
}

} // namespace VORN::Tarnox
