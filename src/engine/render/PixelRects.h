#pragma once

#include "platform/Screen.h"

#include <algorithm>

namespace VORN {

inline bool IsEmpty(const PixelRect& rect) {
    return rect.Width <= 0 || rect.Height <= 0;
}

/// What lies in both; empty when nothing does.
inline PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.X, b.X);
    const int bottom = std::max(a.Y, b.Y);
    const int right = std::min(a.X + a.Width, b.X + b.Width);
    const int top = std::min(a.Y + a.Height, b.Y + b.Height);
    return right > left && top > bottom ? PixelRect{left, bottom, right - left, top - bottom} : PixelRect{};
}

/// The least rectangle that holds both; an empty one adds nothing.
inline PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (IsEmpty(a) || IsEmpty(b)) {
        return IsEmpty(a) ? b : a;
    }
    const int left = std::min(a.X, b.X);
    const int bottom = std::min(a.Y, b.Y);
    return {left, bottom, std::max(a.X + a.Width, b.X + b.Width) - left,
            std::max(a.Y + a.Height, b.Y + b.Height) - bottom};
}

} // namespace VORN
