/*
 * Turns scroll positions into a selected index and back. `Setup` makes this the provider of the
 * recycling list, which calls `BuildElement` for the slots it fills; a tap on an entry comes back
 * through `SnapToElement`. Scrolling leads to `OnScrolled`, which marks a list that has strayed
 * from its selection, and `LateUpdate` then waits until it is slow and snaps to the nearest slot.
 * `_snap` and `_isSettling` are shared by these paths: `SnapToElement` clears the flag, and a
 * scroll during a snap does not set it.
 */
#include "ui/scrolling/ScrollingSelector.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollRect.h"
#include "ui/scrolling/ScrollingSelectorElement.h"

#include <limits>

namespace VORN::Tarnox {

void ScrollingSelector::OnCreate() {
    _scrollRect->OnValueChanged.Add(this, &ScrollingSelector::OnScrolled);
}

void ScrollingSelector::OnScrolled() {
    // The mouse wheel moves the list without a drag.
    const float stray = std::abs(NormalizedPositionOf(_selectedIndex) - _scrollRect->VerticalNormalizedPosition());
    // The stray is a share of the scroll range, so the content's height turns it into rough units:
    // 0.002 of 1000 is 2, which is enough to settle. A running snap also scrolls the list and must
    // not count, or it would be taken for the user's doing.
    _isSettling |= _isSetUp && !_snap && stray * _scrollRect->Content()->Size().y > 1 && _count > 1;
    RefreshDistances();
}

Task<> ScrollingSelector::Setup(int numberOfElements, BuildCallback build, int firstSelectedIndex) {
    _count = numberOfElements;
    _build = std::move(build);
    _recycleScrolling->SetProvider(this);
    _recycleScrolling->NotifyNewData(true);
    const Ref<ScrollingSelector> self = this;
    co_await Delay(DelayForScrollSetupMS / 1000.0);
    // The component may be destroyed during the delay, and the members used below would be gone
    // with it.
    if (!self)
        co_return;
    SnapToElementImmediate(firstSelectedIndex);
    RefreshDistances();
    // Set last, so that the first selection of a first setup raises `SelectedIndexChanged` alone.
    _isSetUp = true;
}

void ScrollingSelector::SetSelectedElementIndex(int index) {
    _selectedIndex = index;
    SelectedIndexChanged.Raise(index);
    if (_isSetUp)
        SelectedIndexChangedByUser.Raise(index);
}

// A negative index, which `NearestIndex` gives when there is no slot, still raises the events and
// ends the snap, but leaves the list where it is.
void ScrollingSelector::SnapToElement(int index) {
    SetSelectedElementIndex(index);
    KillCurrentSnap();
    _isSettling = false;
    if (index < 0)
        return;
    const auto scroll = [this](float position) {
        // At every step, or leftover inertia would pull against the tween.
        _scrollRect->StopMovement();
        _scrollRect->SetVerticalNormalizedPosition(position);
    };
    _snap =
        Tween::Value(*this, _scrollRect->VerticalNormalizedPosition(), NormalizedPositionOf(index), _snapTime, scroll);
}

void ScrollingSelector::SnapToElementImmediate(int index) {
    SetSelectedElementIndex(index);
    KillCurrentSnap();
    // Before the position is worked out, because `NormalizedPositionOf` reads the content's
    // height, which is stale until the layout has run.
    Canvas::ForceUpdateCanvases();
    _scrollRect->SetVerticalNormalizedPosition(NormalizedPositionOf(index));
    _recycleScrolling->UpdateRecycleScrolling();
}

void ScrollingSelector::SelectPrevious() {
    if (_selectedIndex > 0)
        SnapToElement(_selectedIndex - 1);
}

// From -1 this selects entry 0, and in an empty list it does nothing, as -1 is not below -1.
void ScrollingSelector::SelectNext() {
    if (_selectedIndex < _count - 1)
        SnapToElement(_selectedIndex + 1);
}

void ScrollingSelector::OnBeginDrag(const PointerEventData&) {
    KillCurrentSnap();
}

void ScrollingSelector::BuildElement(UIRecycleScrollingElement& element, int index) {
    auto& entry = dynamic_cast<ScrollingSelectorElement&>(element);
    // Runs again whenever an instance is reused, so that a tap selects the row it shows now and
    // not the one it showed before.
    entry.Initialize(this, {this, [this, index] { SnapToElement(index); }});
    if (_build)
        _build(element, index);
    // A reused entry would otherwise keep its former distance until the next scroll.
    entry.SetDistanceFromCenter(DistanceFromFrame(entry));
}

void ScrollingSelector::LateUpdate() {
    if (_isSettling && !_scrollRect->IsDragging() && std::abs(_scrollRect->Velocity.y) < _snapVelocityThreshold)
        SnapToElement(NearestIndex());
}

// 1 is the top of the list and 0 its end. With a frame of 100 and a content of 1000 the range is
// 900, so index 3 lies at 1 - 300 / 900, about 0.67, and index 9 at 0. Content no higher than the
// frame gives 1 and avoids a division by zero.
float ScrollingSelector::NormalizedPositionOf(int index) const {
    const float elementHeight = _selectedElementFrame->Size().y;
    const float range = _scrollRect->Content()->Size().y - elementHeight;
    return range > 0 ? 1 - elementHeight * static_cast<float>(index) / range : 1;
}

// Measured in the frame's own space, so a scaled canvas does not change the result.
float ScrollingSelector::DistanceFromFrame(const Component& component) const {
    return glm::length(_selectedElementFrame->InverseTransformPoint(component.GetTransform().Position()));
}

// Goes by slots rather than elements, so a row counts even while it has no instance.
int ScrollingSelector::NearestIndex() const {
    const auto& slots = _recycleScrolling->RecycleScrollingSlots();
    int nearest = -1;
    float best = std::numeric_limits<float>::max();
    for (size_t index = 0; index < slots.size(); ++index) {
        if (!slots[index])
            continue;
        // Strictly nearer: of two at one distance, the first.
        if (const float distance = DistanceFromFrame(*slots[index]); distance < best) {
            best = distance;
            nearest = static_cast<int>(index);
        }
    }
    return nearest;
}

void ScrollingSelector::RefreshDistances() {
    _elementsRoot->Owner().ForEachComponentInChildren<ScrollingSelectorElement>(
        [this](ScrollingSelectorElement& entry) { entry.SetDistanceFromCenter(DistanceFromFrame(entry)); });
}
VORN_REFLECT(ScrollingSelector, Component) {
    FIELDS(_scrollRect, _recycleScrolling, _elementsRoot, _entryTemplate, _selectedElementFrame, _snapVelocityThreshold,
           _snapTime, SelectedIndexChanged, SelectedIndexChangedByUser);
    METHODS(SelectPrevious, SelectNext, SnapToElement);
}

} // namespace VORN::Tarnox
