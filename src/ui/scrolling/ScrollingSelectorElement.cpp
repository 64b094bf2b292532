/*
 * Tells taps from drags on one entry. A tap calls the delegate from `Initialize`, while drag
 * events are passed on to the owner's scroll view, since the entry receives them in its place. The
 * selector itself hears only of a drag's beginning and end, after the scroll view. Until
 * `Initialize` has set an owner, drags are ignored.
 */
#include "ui/scrolling/ScrollingSelectorElement.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollRect.h"
#include "ui/scrolling/ScrollingSelector.h"

namespace VORN::Tarnox {

void ScrollingSelectorElement::Initialize(Ref<ScrollingSelector> owner, Delegate<> onSelected) {
    _owner = owner;
    _onSelected = std::move(onSelected);
}

void ScrollingSelectorElement::SetDistanceFromCenter(float distance) {
    if (_animator)
        _animator->SetFloat(_animationBlendParameter, distance);
}

void ScrollingSelectorElement::OnPointerEnter(const PointerEventData&) {
    _isPointerOnTop = true;
    // A press that left the entry and came back is no longer a tap.
    _isPressed = false;
}

void ScrollingSelectorElement::OnPointerExit(const PointerEventData&) {
    _isPointerOnTop = _isPressed = false;
}

void ScrollingSelectorElement::OnPointerDown(const PointerEventData& pointer) {
    if (!_isPointerOnTop)
        return;
    _isPressed = true;
    _pressPosition = pointer.Position;
}

void ScrollingSelectorElement::OnPointerUp(const PointerEventData& pointer) {
    // Cleared on every release, so one press gives at most one tap.
    const bool wasPressed = std::exchange(_isPressed, false);
    // Pressed at (10, 10) and released at (40, 50), the pointer has moved exactly 50 and still
    // selects; at (41, 50) it does not.
    if (_isPointerOnTop && wasPressed && glm::distance(pointer.Position, _pressPosition) <= InteractionChangeThreshold)
        Select();
}

void ScrollingSelectorElement::OnPotentialDrag(const PointerEventData& pointer) {
    if (_owner)
        _owner->ScrollRect().OnPotentialDrag(pointer);
}

void ScrollingSelectorElement::OnBeginDrag(const PointerEventData& pointer) {
    if (!_owner)
        return;
    _owner->ScrollRect().OnBeginDrag(pointer);
    _owner->OnBeginDrag(pointer);
}

void ScrollingSelectorElement::OnDrag(const PointerEventData& pointer) {
    if (_owner)
        _owner->ScrollRect().OnDrag(pointer);
}

void ScrollingSelectorElement::OnEndDrag(const PointerEventData& pointer) {
    if (!_owner)
        return;
    _owner->ScrollRect().OnEndDrag(pointer);
    // If a tap has already started a snap, the selector sees it here and does not settle
    // elsewhere.
    _owner->OnEndDrag(pointer);
}

VORN_REFLECT(ScrollingSelectorElement, UIRecycleScrollingElement) {
    FIELDS(_animator, _animationBlendParameter);
    METHOD(Select);
}

} // namespace VORN::Tarnox
