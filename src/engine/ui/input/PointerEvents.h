#pragma once

#include "core/Math.h"
#include "core/Ref.h"

namespace VORN {

class Camera;
class SceneObject;

/// The state of the finger, or of the mouse with its primary button; there are no other buttons. Positions are in
/// pixels from the bottom left of the screen.
struct PointerEventData {
    Vec2 Position{0};
    Vec2 Delta{0}; ///< Since the frame before.
    Vec2 PressPosition{0};
    Vec2 ScrollDelta{0};
    bool Dragging = false;
    Ref<SceneObject> Hit;    ///< The graphic's object that is under the pointer now.
    Ref<Camera> PressCamera; ///< Of the canvas that was pressed; null for an overlay.
};

// Components implement these. An event goes to the nearest object, from the graphic that was hit upwards, that has
// an enabled handler of its kind, and there to all such handlers.

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEventData&) {}
    /// Always follows `OnPointerDown`: on release, or as soon as another object takes the touch for a drag.
    virtual void OnPointerUp(const PointerEventData&) {}
    /// After `OnPointerUp`, when the touch ended over this object and no other took it.
    virtual void OnPointerClick(const PointerEventData&) {}

protected:
    ~IPressHandler() = default;
};

/// Goes to every ancestor of the graphic. The pointer is over something only while it is down: it enters before
/// `OnPointerDown` and leaves after the click.
class IHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}

protected:
    ~IHoverHandler() = default;
};

class IDragHandler {
public:
    /// On the press, before it is known whether a drag follows.
    virtual void OnPotentialDrag(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}

protected:
    ~IDragHandler() = default;
};

/// The mouse wheel.
class IScrollHandler {
public:
    virtual void OnScroll(const PointerEventData&) = 0;

protected:
    ~IScrollHandler() = default;
};

} // namespace VORN
