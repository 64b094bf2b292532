#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

struct EyeFocusSettings {
    bool Enable = true;
    int EyeMaterialIndex = 0;
    Vec2 FocusAreaSize{25, 20};          ///< How far the focus point wanders.
    Vec2 TextureOffsetLimit{0.5f};       ///< Radians; beyond it the eyes look away,
    Vec2 OutOfFocusOffsetDecrease{0.1f}; ///< until the point has come back by this much.
    float MaxTimeBetweenShifts = 1;
    float MinTimeBetweenShifts = 0.1f;
};

} // namespace VORN::Tarnox
