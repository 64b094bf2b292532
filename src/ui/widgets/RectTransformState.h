#pragma once

#include "core/Math.h"
#include "engine/scene/RectTransform.h"
#include "ui/widgets/ObjectState.h"

namespace VORN::Tarnox {

/// Where a UI object sits in its parent's rectangle, and among its siblings.
class RectTransformState final : public ObjectState<RectTransform> {
public:
    void Save() override;
    /// The sibling index comes last, so that the object also returns to its place among its siblings.
    void Apply() override;

private:
    VORN_REFLECTED;

    Vec2 _savedAnchorMin{0.5f};
    Vec2 _savedAnchorMax{0.5f};
    Vec3 _savedAnchored3DPosition;
    Vec2 _savedSizeDelta;
    Vec2 _savedPivot{0.5f};
    Quat _savedLocalRotation;
    Vec3 _savedLocalScale{1};
    int _savedSiblingIndex = 0;
};

} // namespace VORN::Tarnox
