#pragma once

#include "core/Math.h"

namespace VORN::Tarnox {

struct RectTransformState {
    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    Vec2 AnchoredPosition;
    float Z = 0;
    Vec2 SizeDelta;
    Vec2 Pivot{0.5f};
    Quat Rotation;
    Vec3 Scale{1};
    int SiblingIndex = 0;
};

} // namespace VORN::Tarnox
