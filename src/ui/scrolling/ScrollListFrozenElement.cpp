/*
 * Keeps a pinned copy of a list row visible while the row itself is not fully in view.
 * `Initialize` names the row and `Start` subscribes to the scroll view, so the state is rechecked
 * on each scroll change. Until a row is named, refreshing does nothing.
 */
#include "ui/scrolling/ScrollListFrozenElement.h"

#include "engine/ui/controls/ScrollRect.h"
#include "ui/UIHelper.h"

namespace VORN::Tarnox {

void ScrollListFrozenElement::Start() {
    _scrollRect->OnValueChanged.Add(this, &ScrollListFrozenElement::Refresh);
}

void ScrollListFrozenElement::Initialize(Ref<RectTransform> referenceElement) {
    _referenceElement = referenceElement;
    Refresh();
}

void ScrollListFrozenElement::Refresh() {
    if (!_referenceElement)
        return;
    const Rect view = UIExtensions::GetWorldRect(_scrollRect->Viewport());
    const Rect element = UIExtensions::GetWorldRect(*_referenceElement);
    const auto isInside = [&](int axis) {
        // Each mode but the default switches one edge test off: `FreezeAboveMaximum` the lower
        // one, `FreezeBelowMinimum` the upper one.
        return (element.Min()[axis] > view.Min()[axis] || _mode == Mode::FreezeAboveMaximum) &&
               (element.Max()[axis] < view.Max()[axis] || _mode == Mode::FreezeBelowMinimum);
    };
    // Differing flags mean that the view scrolls along a single axis, and the other axis is then
    // ignored.
    const bool oneAxis = _scrollRect->Horizontal != _scrollRect->Vertical;
    _frozenElement->SetActive(oneAxis ? !isInside(_scrollRect->Vertical ? 1 : 0) : !isInside(0) || !isInside(1));
}
VORN_ENUM(ScrollListFrozenElement::Mode, Default, FreezeBelowMinimum, FreezeAboveMaximum);
VORN_REFLECT(ScrollListFrozenElement, Component) {
    FIELDS(_scrollRect, _frozenElement, _mode);
}

} // namespace VORN::Tarnox
