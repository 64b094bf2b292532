#pragma once

#include "core/Math.h"

namespace VORN {

/// A colour as vertices carry it, a byte to a channel; white by default.
struct Color32 {
    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
    constexpr Color32(const Color& color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

    constexpr Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1.0f / 255); }
    constexpr bool operator==(const Color32&) const = default;

    uint8_t r = 255, g = 255, b = 255, a = 255;

private:
    static constexpr uint8_t Byte(float value) { return value > 0 ? uint8_t(Clamp01(value) * 255 + 0.5f) : 0; }
};

} // namespace VORN
