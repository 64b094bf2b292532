#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"
#include "engine/ui/input/PointerEvents.h"

namespace VORN {

enum class ScrollMovement { Elastic, Clamped, Unrestricted };

/// Moves its content under a viewport by drag and wheel, with inertia, on unscaled time. It does not mask: put a
/// `RectMask` on the viewport. A drag across its direction goes to the scroll view above it, if that one scrolls so.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> Content() const { return _content; }
    void SetContent(RectTransform* content) { _content = content; }
    /// The one that was authored, else its own rectangle.
    RectTransform& Viewport() const;

    /// (0, 0) shows the bottom left of the content, (1, 1) its top right. Pending layout is done first.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPositionOn(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPositionOn(1, position); }

    /// Moves the content, no further than its ends, until the descendant lies inside the viewport, as far as it fits.
    void ScrollIntoView(const RectTransform& descendant);

    bool IsDragging() const { return _dragging; }
    void StopMovement() { Velocity = {}; }

    // A child that handles drags itself may pass them on to these.
    void OnPotentialDrag(const PointerEventData& pointer) override;
    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;
    void OnScroll(const PointerEventData& pointer) override;

    bool Horizontal = false;
    bool Vertical = true;
    ScrollMovement Movement = ScrollMovement::Elastic;
    bool Inertia = true;
    float DecelerationRate = 0.135f; ///< The share of the speed that is left after a second.
    float Elasticity = 0.1f;         ///< About the seconds that springing back takes.
    Vec2 Velocity{0};                ///< Of the content, in units a second.
    /// With the normalized position, in the late update of each frame in which content or viewport moved or resized.
    EngineEvent<Vec2> OnValueChanged;

protected:
    void OnDisable() override;

private:
    VORN_REFLECTED;

    void LateUpdate() override;
    bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
    /// In the viewport's space, and grown about its pivot to be no smaller than the viewport.
    Rect ContentRect() const;
    /// What would bring the content back over the viewport, had it moved by `shift`.
    Vec2 Overshoot(Vec2 shift = {}) const;
    void MoveContent(Vec2 shift) const;
    void Coast(float seconds);
    void SetNormalizedPositionOn(int axis, float position);
    Ref<ScrollRect> OuterAlong(int axis) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    Ref<ScrollRect> _dragTaker; ///< The outer view that has this drag.
    bool _dragging = false;
    Vec2 _grabOffset{0}; ///< From the pointer to the content's anchored position.
    Vec2 _lastPosition{0};
    std::pair<Rect, Rect> _announced;
};

} // namespace VORN
