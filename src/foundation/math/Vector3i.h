/*
 * Represents a grid cell by three integers, with arithmetic, equality and a hash, so that it can
 * be a key in unordered containers. The operators compute in 64 bits and narrow through Wrap, and
 * std::hash builds on GetHashCode, so equal cells hash alike.
 */
#pragma once

#include "core/Math.h"

#include <fmt/format.h>

#include <cstdlib>
#include <functional>

namespace VORN {

/// A cell of a grid.
struct Vector3i {
    int x = 0;
    int y = 0;
    int z = 0;

    // Only declared here, because the type is still incomplete inside its own body; the values
    // follow the struct.
    static const Vector3i zero, one, forward, back, up, down, right, left;

    /// The number of steps along the axes from `a` to `b`.
    static int Manhatten(Vector3i a, Vector3i b) {
        return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
    }

    Vec3 AsVector3() const { return {x, y, z}; }
    explicit operator Vec3() const { return AsVector3(); }
    std::string ToString() const { return fmt::format("[Vector3i] ({},{},{})", x, y, z); }
    // The 23LL moves the sum to 64 bits before it is narrowed. For (1, 2, 3) it is 25 * 23 + 3 +
    // 206839 = 207417.
    constexpr int GetHashCode() const { return static_cast<int>((x * 23LL + y) * 23 + z + 206839); }

    // Worked out in 64 bits, so that an overflow wraps around.
    constexpr Vector3i operator+(Vector3i b) const { return Wrap(0LL + x + b.x, 0LL + y + b.y, 0LL + z + b.z); }
    constexpr Vector3i operator-(Vector3i b) const { return Wrap(0LL + x - b.x, 0LL + y - b.y, 0LL + z - b.z); }
    constexpr Vector3i operator*(int scale) const { return Wrap(1LL * x * scale, 1LL * y * scale, 1LL * z * scale); }
    bool operator==(const Vector3i&) const = default;

private:
    static constexpr Vector3i Wrap(long long x, long long y, long long z) {
        // 2147483647 + 1 comes out as -2147483648.
        return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(z)};
    }
};

inline constexpr Vector3i Vector3i::zero{0, 0, 0};
inline constexpr Vector3i Vector3i::one{1, 1, 1};
inline constexpr Vector3i Vector3i::forward{0, 0, 1};
inline constexpr Vector3i Vector3i::back{0, 0, -1};
inline constexpr Vector3i Vector3i::up{0, 1, 0};
inline constexpr Vector3i Vector3i::down{0, -1, 0};
inline constexpr Vector3i Vector3i::right{1, 0, 0};
inline constexpr Vector3i Vector3i::left{-1, 0, 0};

} // namespace VORN

template <>
struct std::hash<VORN::Vector3i> {
    // Going through unsigned keeps a negative hash code from being sign-extended where size_t is
    // wider.
    std::size_t operator()(VORN::Vector3i v) const noexcept { return static_cast<unsigned>(v.GetHashCode()); }
};
