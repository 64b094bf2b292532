#pragma once

#include "engine/scene/Transform.h"

#include <array>

namespace VORN {

/// The transform of a UI object: a rectangle pinned to its parent's. The anchors are shares of the parent's rectangle
/// (0,0 is its lower left); the pivot is a share of this one, and is where the local origin lies. Every change is
/// applied at once, to the children too. Under a parent without a rectangle the anchors count for nothing.
class RectTransform : public Transform {
public:
    RectTransform() { _isRect = true; }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// From the anchors' point to the pivot.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    /// The size beyond the anchors' span; simply the size where the anchors meet.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, _anchorMax); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);

    /// The corners relative to their anchors.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// In local space.
    const Rect& GetRect() const { return _rect; }
    Vec2 Size() const { return _rect.Size(); }
    /// Sets the actual size, keeping the anchors. Axis 0 is x, 1 is y.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan().Size()); }
    void SetSizeOnAxis(int axis, float size);
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;

    void OnFieldsChanged() override;

private:
    VORN_REFLECTED;

    void OnMoved() override;
    void OnParentLayoutChanged() override { Layout(); }
    /// The anchors' rectangle in the parent's space.
    Rect AnchorSpan() const;
    void Layout();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta{100};
    Rect _rect{-50, -50, 100, 100};
};

} // namespace VORN
