/*
 * Copies a rectangle's layout into fields and writes it back on request, in an order that matters
 * because some values are relative to others.
 */
#include "ui/widgets/RectTransformState.h"

namespace VORN::Tarnox {

void RectTransformState::Save() {
    RectTransform& rect = *_target;
    _savedAnchorMin = rect.AnchorMin();
    _savedAnchorMax = rect.AnchorMax();
    // Packs the anchored x and y together with the local z, which the two-dimensional anchored
    // position cannot hold.
    _savedAnchored3DPosition = {rect.AnchoredPosition(), rect.LocalPosition().z};
    _savedSizeDelta = rect.SizeDelta();
    _savedPivot = rect.Pivot();
    _savedLocalRotation = rect.LocalRotation();
    _savedLocalScale = rect.LocalScale();
    _savedSiblingIndex = rect.SiblingIndex();
    ObjectState::Save();
}

void RectTransformState::Apply() {
    RectTransform& rect = *_target;
    // Anchored position and size delta are measured against the anchors, so the anchors go in
    // first.
    rect.SetAnchors(_savedAnchorMin, _savedAnchorMax);
    // Read after the anchors are set, so that only z changes here; x and y follow from the
    // anchored position.
    const Vec3 local = rect.LocalPosition();
    rect.SetLocalPosition({local.x, local.y, _savedAnchored3DPosition.z});
    rect.SetAnchoredPosition(Vec2(_savedAnchored3DPosition));
    rect.SetSizeDelta(_savedSizeDelta);
    rect.SetPivot(_savedPivot);
    rect.SetLocalRotation(_savedLocalRotation);
    rect.SetLocalScale(_savedLocalScale);
    rect.SetSiblingIndex(_savedSiblingIndex);
}

VORN_REFLECT(RectTransformState, ObjectState<RectTransform>) {
    FIELDS(_savedAnchorMin, _savedAnchorMax, _savedAnchored3DPosition, _savedSizeDelta, _savedPivot,
           _savedLocalRotation, _savedLocalScale, _savedSiblingIndex);
}

} // namespace VORN::Tarnox
