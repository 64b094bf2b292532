/*
 * Turns pointer events into clicks while handing drags on to the scroll list above. A press
 * records where the list's content lies; a drag or the release compares that with its place now,
 * and drops the press beyond the threshold. A release that passes still has to win the shared
 * click turn before `Clicked` runs. Flags carry the outcome from one event to the next, and
 * derived classes draw them in `UpdateVisuals`.
 */
#include "ui/widgets/Clickable.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/controls/ScrollRect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/signals/EventChannel.h"

namespace VORN::Tarnox {

namespace {

// Frame of the last accepted click, shared by all clickables; empty until the first one and after
// shutdown.
std::optional<int64_t> lastClickFrame;
const FrameHook forget(FramePhase::Shutdown, [] { lastClickFrame.reset(); });

} // namespace

// The search upwards runs at most once. A failed one is remembered too, so a control outside a
// list does not search again on each event.
Ref<ScrollRect> Clickable::ParentScrollRect() {
    if (!std::exchange(_hasLookedForScrollRect, true) && !_parentScrollRect)
        _parentScrollRect = GetComponentInParent<ScrollRect>();
    return _parentScrollRect;
}

void Clickable::SetParentScrollRect(Ref<ScrollRect> scrollRect) {
    _parentScrollRect = scrollRect;
    _hasLookedForScrollRect = true;
}

// Without a list or its content this is a fixed point, so the measured distance stays 0 and
// movement cannot cancel the press.
Vec3 Clickable::ContentPosition() {
    const Ref<ScrollRect> list = ParentScrollRect();
    return list && list->Content() ? list->Content()->LocalPosition() : Vec3();
}

void Clickable::OnPointerDown(const PointerEventData&) {
    _contentAtPress = ContentPosition();
    _pointerExited = _interactionChanged = false;
    _isPressed = true;
    UpdateVisuals();
}

void Clickable::OnPointerUp(const PointerEventData&) {
    // The exit has already ended the press, so the release only settles the hover flag, which
    // survives just during a drag.
    if (std::exchange(_pointerExited, false)) {
        _isPointerOnTop &= _isDragging;
        return;
    }
    currentDragDistance = glm::distance(_contentAtPress, ContentPosition());
    if (currentDragDistance > InteractionChangeThreshold)
        return CancelPress();

    // A press that a drag cancelled stays cancelled, also when the list has come back to where it was.
    if (std::exchange(_isPressed, false) && _isPointerOnTop && TakeClickTurn())
        Clicked();
    UpdateVisuals();
}

void Clickable::OnPointerExit(const PointerEventData&) {
    _interactionChanged |= _isDragging;
    _isPointerOnTop = false;
    if (ParentScrollRect()) {
        _isPressed = false;
        _pointerExited = true;
    }
    UpdateVisuals();
}

void Clickable::OnPotentialDrag(const PointerEventData& pointer) {
    if (const Ref<ScrollRect> list = ParentScrollRect())
        list->OnPotentialDrag(pointer);
}

void Clickable::OnBeginDrag(const PointerEventData& pointer) {
    if (const Ref<ScrollRect> list = ParentScrollRect()) {
        _isDragging = true;
        list->OnBeginDrag(pointer);
    }
}

void Clickable::OnDrag(const PointerEventData& pointer) {
    const Ref<ScrollRect> list = ParentScrollRect();
    if (!list)
        return;
    list->OnDrag(pointer);
    currentDragDistance = glm::distance(_contentAtPress, ContentPosition());
    if (_isPressed && currentDragDistance > InteractionChangeThreshold)
        CancelPress();
}

void Clickable::OnEndDrag(const PointerEventData& pointer) {
    // The flag is cleared on the first call, so an end that arrives after `OnDisable` is not
    // passed on twice.
    if (std::exchange(_isDragging, false) && _parentScrollRect)
        _parentScrollRect->OnEndDrag(pointer);
}

void Clickable::OnDisable() {
    // A row that is recycled under the finger hears no more of the touch, and the list must not be left held.
    OnEndDrag({});
    _isPressed = _isPointerOnTop = false;
}

void Clickable::CancelPress() {
    _interactionChanged = true;
    // False only for the redraw, so that the control looks released; afterwards the pointer counts
    // as on top again.
    _isPointerOnTop = _isPressed = false;
    UpdateVisuals();
    _isPointerOnTop = true;
}

bool Clickable::TakeClickTurn() const {
    // With a delay of 15 and a click at frame 100, frame 114 is refused (14 < 15) and frame 115
    // accepted. A refusal leaves the stored frame alone, so further taps do not prolong the wait.
    if (lastClickFrame && Time::FrameCount() - *lastClickFrame < _clickFrameDelay)
        return false;
    lastClickFrame = Time::FrameCount();
    return true;
}

void Clickable::PlayClickSound() const {
    if (_clickSound)
        _clickSound->Raise();
}

bool Clickable::RequireParameter(std::string_view control, const char* parameter, const char* reportedAs) const {
    if (_animator->FindParameter(parameter))
        return true;
    AppLegacyLoggers::Instance().UI.ErrorFormat(
        "{0} failed to find the {1} parameter in the attached animation controller - this must be addressed for "
        "animations to work properly.",
        control, reportedAs ? reportedAs : parameter);
    return false;
}

VORN_REFLECT(Clickable, Component) {
    FIELDS(_parentScrollRect, _clickFrameDelay, _animator, _clickSound);
}

} // namespace VORN::Tarnox
