#pragma once

#include "core/Math.h"

namespace VORN {

/// Where content that is smaller than its rectangle is placed.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of the spare room that goes before the content: x from the left, y from the top.
inline Vec2 AlignmentShare(Alignment alignment) {
    const int cell = static_cast<int>(alignment);
    return Vec2(cell % 3, cell / 3) * 0.5f;
}

} // namespace VORN
