/*
 * Moves content behind a viewport by drag, wheel or code, and lets it coast or spring back
 * afterwards. Overshoot tells how far a shift must be taken back to leave no gap, and MoveContent
 * applies the shift on the enabled axes. A drag records the finger's hold on the content,
 * LateUpdate turns the resulting motion into Velocity, and Coast spends that once the finger is
 * gone. Layout is rebuilt before positions are read or set from code, so that sizes are current.
 */
#include "engine/ui/controls/ScrollRect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace VORN {
namespace {

constexpr float UnitsPerWheelNotch = 160;
/// Slower than this, in units a second, counts as standing still.
constexpr float RestingSpeed = 4;
/// Closer than this, in units, counts as in place.
constexpr float Slack = 0.01f;
/// How quickly, per second, the velocity follows the finger.
constexpr float VelocityResponse = 20;

/// How far content follows a finger that has pulled it `pull` past its end; never as far as the view is long.
float RubberBand(float pull, float viewSize) {
    // In a view of 500, a pull of 100 moves the content by (1 - 1 / 1.11) * 500, about 50, and a
    // pull of 1000 by about 262. The view size must be above zero.
    return (1 - 1 / (std::abs(pull) * 0.55f / viewSize + 1)) * viewSize * Sign(pull);
}

} // namespace

RectTransform& ScrollRect::Viewport() const {
    return _viewport ? *_viewport : GetRectTransform();
}

Rect ScrollRect::ContentRect() const {
    const RectTransform& viewport = Viewport();
    // Summed locally, so that it stays exact and holds while an ancestor is scaled to nothing.
    Vec2 min = _content->GetRect().Min(), max = _content->GetRect().Max();
    for (const Transform* at = _content; at && at != &viewport; at = at->Parent()) {
        min = min * Vec2(at->LocalScale()) + Vec2(at->LocalPosition());
        max = max * Vec2(at->LocalScale()) + Vec2(at->LocalPosition());
    }
    // Content smaller than the view counts as filling it. With 500 of view, 300 of content and a
    // vertical pivot of 1, the missing 200 all go below, so the content rests at the top.
    const Vec2 missing = glm::max(viewport.Size() - (max - min), 0.0f);
    return Rect::FromMinMax(min - missing * _content->Pivot(), max + missing * (1.0f - _content->Pivot()));
}

Vec2 ScrollRect::Overshoot(Vec2 shift) const {
    Vec2 back(0);
    if (Movement == ScrollMovement::Unrestricted)
        return back;
    const Rect content = ContentRect();
    const Rect view = Viewport().GetRect();
    for (const int axis : {0, 1}) {
        // A positive gap is empty view at that end: content from 10 to 210 in a view from 0 to 100
        // has a low gap of 10 and yields -10. ContentRect is at least as long as the view, so both
        // ends cannot gape at once.
        const float lowGap = content.Min()[axis] + shift[axis] - view.Min()[axis];
        const float highGap = view.Max()[axis] - content.Max()[axis] - shift[axis];
        if (Scrolls(axis))
            back[axis] = lowGap > Slack ? -lowGap : highGap > Slack ? highGap : 0;
    }
    return back;
}

void ScrollRect::MoveContent(Vec2 shift) const {
    shift *= Vec2(Horizontal, Vertical);
    if (shift != Vec2(0))
        _content->SetAnchoredPosition(_content->AnchoredPosition() + shift);
}

Vec2 ScrollRect::NormalizedPosition() const {
    Vec2 position(0, 1);
    if (!_content)
        return position;
    Layout::RebuildPending();
    const Rect content = ContentRect();
    const Rect view = Viewport().GetRect();
    for (const int axis : {0, 1}) {
        // Content from -150 to 650 in a view from 0 to 500 hides 300, half of it at the low end,
        // which gives 0.5. An axis with nothing hidden keeps its default, left or top.
        if (const float hidden = content.Size()[axis] - view.Size()[axis]; hidden > Slack)
            position[axis] = (view.Min()[axis] - content.Min()[axis]) / hidden;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPositionOn(0, position.x);
    SetNormalizedPositionOn(1, position.y);
}

void ScrollRect::SetNormalizedPositionOn(int axis, float position) {
    if (!_content || !std::isfinite(position))
        return;
    Layout::RebuildPending();
    const Rect content = ContentRect();
    const Rect view = Viewport().GetRect();
    Vec2 shift(0);
    // Solves the formula of NormalizedPosition for the content's low end. A position outside 0 to
    // 1 is not clamped here.
    shift[axis] = view.Min()[axis] - position * (content.Size()[axis] - view.Size()[axis]) - content.Min()[axis];
    MoveContent(shift);
    Velocity[axis] = 0;
}

Ref<ScrollRect> ScrollRect::OuterAlong(int axis) const {
    for (const Transform* at = GetTransform().Parent(); at; at = at->Parent()) {
        const Ref<ScrollRect> outer = at->Owner().GetComponent<ScrollRect>();
        if (outer && outer->IsActiveAndEnabled() && outer->Scrolls(axis))
            return outer;
    }
    return nullptr;
}

void ScrollRect::OnPotentialDrag(const PointerEventData&) {
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEventData& pointer) {
    const Vec2 moved = glm::abs(pointer.Position - pointer.PressPosition);
    // The longer way decides: a mostly vertical drag in a horizontal view goes to an outer
    // vertical one, which then gets the rest of the drag too. Without such an outer view it stays
    // here.
    const int axis = moved.x > moved.y ? 0 : 1;
    _dragTaker = Scrolls(axis) ? nullptr : OuterAlong(axis);
    if (_dragTaker)
        return _dragTaker->OnBeginDrag(pointer);

    // From where the finger was a frame ago, so that the first step of a quick flick is not lost.
    const std::optional<Vec2> point = ScreenToLocalPoint(Viewport(), pointer.Position - pointer.Delta);
    if (!point || !_content || !IsActiveAndEnabled())
        return;
    StopMovement();
    _dragging = true;
    _lastPosition = _content->AnchoredPosition();
    // Kept so that the content follows at this distance from the finger instead of jumping to it.
    _grabOffset = _lastPosition - *point;
}

void ScrollRect::OnDrag(const PointerEventData& pointer) {
    if (_dragTaker)
        return _dragTaker->OnDrag(pointer);
    const std::optional<Vec2> point = ScreenToLocalPoint(Viewport(), pointer.Position);
    if (!_dragging || !point || !_content)
        return;

    Vec2 shift = *point + _grabOffset - _content->AnchoredPosition();
    const Vec2 back = Overshoot(shift);
    // A back of -100 first stops the content at its end; Elastic then lets it go about 50 past
    // that in a view of 500.
    shift += back;
    if (Movement == ScrollMovement::Elastic) {
        for (const int axis : {0, 1})
            shift[axis] -= RubberBand(back[axis], std::max(Viewport().Size()[axis], 1.0f));
    }
    MoveContent(shift);
}

void ScrollRect::OnEndDrag(const PointerEventData& pointer) {
    if (const Ref<ScrollRect> taker = std::exchange(_dragTaker, nullptr))
        taker->OnEndDrag(pointer);
    _dragging = false;
}

void ScrollRect::OnScroll(const PointerEventData& pointer) {
    if (const Ref<ScrollRect> outer = Vertical ? nullptr : OuterAlong(1))
        return outer->OnScroll(pointer);
    if (!_content)
        return;
    const Vec2 notches = pointer.ScrollDelta;
    const Vec2 shift = Vec2(Vertical ? -notches.x : notches.y - notches.x, -notches.y) * UnitsPerWheelNotch;
    StopMovement();
    // The overshoot is taken back whole, so the wheel halts at the end even when Elastic.
    MoveContent(shift + Overshoot(shift));
}

void ScrollRect::ScrollIntoView(const RectTransform& descendant) {
    if (!_content)
        return;
    Layout::RebuildPending();
    // On the screen, where the descendant and the viewport can be compared whatever lies between them.
    const Rect view = ScreenRectOf(Viewport()), target = ScreenRectOf(descendant);
    const Rect local = Viewport().GetRect();
    if (view.width <= 0 || view.height <= 0 || local.width <= 0 || local.height <= 0)
        return;
    Vec2 shift(0);
    for (const int axis : {0, 1}) {
        const float low = target.Min()[axis] - view.Min()[axis], high = target.Max()[axis] - view.Max()[axis];
        // Too big to fit: its start (its top, in a list that reads downwards) shows.
        if (axis == 1)
            shift[axis] = high > 0 || target.Size()[axis] > view.Size()[axis] ? -high : low < 0 ? -low : 0;
        else
            shift[axis] = low < 0 || target.Size()[axis] > view.Size()[axis] ? -low : high > 0 ? -high : 0;
        // From screen to local units: 100 pixels in a view of 1000 pixels and 500 units become 50.
        shift[axis] *= local.Size()[axis] / view.Size()[axis];
    }
    StopMovement();
    MoveContent(shift + Overshoot(shift));
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _dragTaker = nullptr;
    StopMovement();
}

void ScrollRect::Coast(float seconds) {
    const Vec2 back = Overshoot();
    Vec2 shift(0);
    for (const int axis : {0, 1}) {
        if (Movement == ScrollMovement::Elastic && back[axis] != 0) {
            shift[axis] = SmoothDamp(0, back[axis], Velocity[axis], Elasticity, seconds);
            continue;
        }
        // The power makes the slowing independent of frame length: a rate of 0.25 halves the speed
        // in half a second, in one step or in many.
        Velocity[axis] *= Inertia && Scrolls(axis) ? std::pow(DecelerationRate, seconds) : 0;
        if (std::abs(Velocity[axis]) < RestingSpeed)
            Velocity[axis] = 0;
        shift[axis] = Velocity[axis] * seconds;
    }
    if (Movement == ScrollMovement::Clamped) {
        // Clamped content stops at its end and loses its speed there, on the blocked axis alone.
        const Vec2 blocked = Overshoot(shift);
        shift += blocked;
        Velocity *= Vec2(blocked.x == 0, blocked.y == 0);
    }
    MoveContent(shift);
}

void ScrollRect::LateUpdate() {
    if (!_content)
        return;
    Layout::RebuildPending();

    const float seconds = std::min(Time::UnscaledDeltaTime(), Time::MaximumDeltaTime);
    if (seconds > 0 && _dragging)
        Velocity = Lerp(Velocity, (_content->AnchoredPosition() - _lastPosition) / seconds, seconds * VelocityResponse);
    else if (seconds > 0)
        Coast(seconds);
    _lastPosition = _content->AnchoredPosition();

    const std::pair now(ContentRect(), Viewport().GetRect());
    // Stored before the event is raised. A change in the size of either rectangle counts as well
    // as movement.
    if (std::exchange(_announced, now) != now)
        OnValueChanged.Raise(NormalizedPosition());
}

VORN_ENUM(ScrollMovement, Elastic, Clamped, Unrestricted);

VORN_REFLECT(ScrollRect, Component) {
    FIELDS(_content, _viewport, Horizontal, Vertical, Movement, Inertia, DecelerationRate, Elasticity, OnValueChanged);
}

} // namespace VORN
