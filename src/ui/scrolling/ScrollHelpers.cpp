/*
 * Holds three scrolling components. The first works out the normalized position that centres an
 * element and jumps or tweens to it. The second listens to the scroll view and shows a pinned copy
 * while the reference row is partly or wholly out of view. The third supplies a recycling list
 * with its cell count, templates and contents, and uses the first to bring a slot into view once
 * the frame has ended.
 */
#include "ui/scrolling/ScrollHelpers.h"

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
    // Both centres are measured in the viewport's space, so their difference is the distance still
    // to scroll.
    const float delta = view.Center()[axis] - UIExtensions::GetLocalRectRelativeTo(element, View()).Center()[axis];
    const float range =
        UIExtensions::GetLocalRectRelativeTo(*_scrollRect->Content(), View()).Size()[axis] - view.Size()[axis];
    // Content no larger than the viewport has nowhere to scroll and keeps its position; this also
    // avoids dividing by zero. The clamp stops at the ends of the list, so elements near them may
    // not reach the middle.
    const float target = range > 0 ? Clamp01(current - delta / range) : current;
    if (forceDuration == 0) {
        SetScrollPos(target);
        return {};
    }
    const float farness = InverseLerp(0, _referenceScrollDistance, std::abs(target - current));
    const float seconds = forceDuration > 0 ? forceDuration : Lerp(_minScrollTime, _maxScrollTime, farness);
    // Linear is set first as the fallback for when both the forced and the authored curve are
    // empty.
    return DOScroll(target, seconds).SetEase(Ease::Linear).SetEase(forcedCurve.IsEmpty() ? _scrollEase : forcedCurve);
}

// The tween reads and writes the position through this component's own accessors, so it moves
// along the configured axis. Being unscaled, it keeps running while game time is slowed or
// stopped.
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

void ScrollListFrozenElement::Start() {
    // From here on each scroll change rechecks the row; before that, a refresh needs a direct
    // call.
    _scrollRect->OnValueChanged.Add(this, &ScrollListFrozenElement::Refresh);
}

void ScrollListFrozenElement::Initialize(Ref<RectTransform> referenceElement) {
    _referenceElement = referenceElement;
    // Refreshes at once, because the copy would otherwise wait for the first scroll to get its
    // right state.
    Refresh();
}

void ScrollListFrozenElement::Refresh() {
    if (!_referenceElement)
        return;
    // The row and the viewport have different parents, so both are compared in world space.
    const Rect view = UIExtensions::GetWorldRect(_scrollRect->Viewport());
    const Rect element = UIExtensions::GetWorldRect(*_referenceElement);
    // The comparisons are strict: a row flush with an edge counts as outside. For a view from 0 to
    // 100 and a row from -10 to 20, `FreezeAboveMaximum` ignores the lower edge and reports the
    // row inside, while the other two modes report it outside.
    const auto isInside = [&](int axis) {
        return (element.Min()[axis] > view.Min()[axis] || _mode == Mode::FreezeAboveMaximum) &&
               (element.Max()[axis] < view.Max()[axis] || _mode == Mode::FreezeBelowMinimum);
    };
    // A view that scrolls one way is tested on that axis alone; otherwise, leaving the view on
    // either axis shows the copy.
    const bool oneAxis = _scrollRect->Horizontal != _scrollRect->Vertical;
    _frozenElement->SetActive(oneAxis ? !isInside(_scrollRect->Vertical ? 1 : 0) : !isInside(0) || !isInside(1));
}

void ScrollingGridController::Setup(int numberOfElements, Ref<UIRecycleScrollingElement> contentTemplate,
                                    BuildCallback build) {
    // The template and callback are stored before the list learns of its provider, since the list
    // asks this object for both.
    _contentTemplate = contentTemplate;
    _build = std::move(build);
    _recycleScrolling->SetProvider(this);
    RebuildGrid(numberOfElements);
}

void ScrollingGridController::RebuildGrid(int newNumberOfElements) {
    // The count must be in place before the list is notified, as the list's questions are answered
    // from it.
    if (newNumberOfElements >= 0)
        _count = newNumberOfElements;
    _recycleScrolling->NotifyNewData(true);
}

void ScrollingGridController::ScrollToSlot(int slotIndex) {
    if (_scrollListSnapping)
        StartRoutine(ScrollAtEndOfFrame(slotIndex));
}

Routine ScrollingGridController::ScrollAtEndOfFrame(int slotIndex) {
    co_await EndOfFrame{};
    // The slot is looked up after the wait, so the index refers to the slots as they are then, not
    // as they were at the call.
    _scrollListSnapping->ScrollToElement(_recycleScrolling->RecycleScrollingSlots().at(slotIndex)->GetRectTransform());
}

// With 7 elements, 5 cells at most and at least per row, and 3 rows at least, there are (7 + 4) /
// 5 = 2 rows. The one missing row adds 5 cells, giving 12. The last row then holds 2 and gets 3
// more, for 15 in all. The maximum per row must not be 0, as it is a divisor.
int ScrollingGridController::GetNumberOfChildren(UIRecycleScrolling&) {
    const int rows = (_count + _maxCellsPerRow - 1) / _maxCellsPerRow;
    const int cells = _count + _minCellsPerRow * std::max(_minRows - rows, 0);
    const int inLastRow = cells % _maxCellsPerRow;
    return inLastRow == 0 ? cells : cells + std::max(_minCellsPerRow - inLastRow, 0);
}

void ScrollingGridController::BuildElement(UIRecycleScrollingElement& element, int index) {
    // Indices from the count upwards are padding cells, which the callback never sees.
    if (index >= _count)
        return;
    element.GetTransform().SetLocalScale(Vec3(1));
    _build(element, index);
}

VORN_ENUM(ScrollDirection, Vertical, Horizontal);
VORN_ENUM(ScrollListFrozenElement::Mode, Default, FreezeBelowMinimum, FreezeAboveMaximum);
VORN_REFLECT(ScrollListSnapping, Component) {
    FIELDS(_scrollRect, _scrollDirection, _minScrollTime, _maxScrollTime, _referenceScrollDistance, _scrollEase);
}
// The reference row is left out, as `Initialize` supplies it at run time.
VORN_REFLECT(ScrollListFrozenElement, Component) {
    FIELDS(_scrollRect, _frozenElement, _mode);
}
// The count, template and callback are not reflected: they come from `Setup`.
VORN_REFLECT(ScrollingGridController, Component) {
    FIELDS(_recycleScrolling, _elementsRoot, _emptyCellTemplate, _maxCellsPerRow, _minCellsPerRow, _minRows,
           _scrollListSnapping);
}

} // namespace VORN::Tarnox
