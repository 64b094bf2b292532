/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a rectangle
 * around the pivot. The setters store their values and end in one layout step, which measures the
 * parent's rectangle and passes a changed result on to the children. A move of the transform
 * itself goes the other way, back into the anchored position.
 */
#include "engine/scene/RectTransform.h"

#include "core/Reflect.h"
#include "engine/scene/Component.h"

namespace VORN {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Layout();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Layout();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    Layout();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    _sizeDelta = size;
    Layout();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    // With min (10, 10), max (110, 60) and a pivot of 0.5 the size delta is (100, 50) and the
    // position (60, 35).
    _anchoredPosition = min + _sizeDelta * _pivot;
    Layout();
}

void RectTransform::SetSizeOnAxis(int axis, float size) {
    // Where the anchors span 200, a wanted size of 150 is stored as -50.
    _sizeDelta[axis] = size - AnchorSpan().Size()[axis];
    Layout();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = _rect.Min(), max = _rect.Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

void RectTransform::OnFieldsChanged() {
    Layout();
    Invalidate();
}

void RectTransform::OnMoved() {
    const Rect span = AnchorSpan();
    _anchoredPosition = Vec2(_localPosition) - (span.Min() + span.Size() * _pivot);
}

Rect RectTransform::AnchorSpan() const {
    const RectTransform* parent = Parent() ? Parent()->AsRect() : nullptr;
    const Rect area = parent ? parent->_rect : Rect();
    return Rect::FromMinMax(area.Min() + area.Size() * _anchorMin, area.Min() + area.Size() * _anchorMax);
}

void RectTransform::Layout() {
    const Rect span = AnchorSpan();
    const Vec3 position(span.Min() + span.Size() * _pivot + _anchoredPosition, _localPosition.z);
    if (std::exchange(_localPosition, position) != position)
        Invalidate();

    const Vec2 size = span.Size() + _sizeDelta;
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // Children measure themselves against this rectangle alone, so a mere change of position ends
    // here.
    if (std::exchange(_rect, rect) == rect)
        return;
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->OnParentLayoutChanged();
    _owner->Notify(&Component::OnRectChanged);
    if (Parent())
        Parent()->Owner().Notify(&Component::OnChildrenChanged);
}

VORN_REFLECT(RectTransform, Transform) {
    FIELDS(_anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta);
    METHODS(SetAnchoredPosition, SetSizeDelta);
}

} // namespace VORN
