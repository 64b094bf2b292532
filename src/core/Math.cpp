/*
 * Holds the numeric, colour, box, noise and rotation helpers, and describes the value types for
 * reflection. Conversions to integers share `Saturate`, both `SmoothDamp` overloads share `Damp`,
 * and both `Normalized` overloads share `SafeNormalize`, so each edge case is settled in one
 * place. Angles are in degrees for callers and in radians only inside the functions.
 */
#include "core/Math.h"

#include "core/Reflect.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace VORN {
namespace {

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    // Casting NaN or an out-of-range value to an integer is undefined behaviour, so these cases
    // are settled before the cast.
    if (std::isnan(value))
        return 0;
    // The test has to include equality: the largest `int64_t` becomes 2^63 as a double, one more
    // than the type can hold.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    // Solves a critically damped spring for the whole step at once, so a long `deltaTime` does not
    // make it unstable. The caller keeps `velocity` between calls. The lower limit on `smoothTime`
    // avoids a division by zero.
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * omega) * deltaTime;
    const T remaining = (offset + drift) * decay;
    velocity = (velocity - drift * omega) * decay;
    // A negative product means that the step went past the target; the motion then ends exactly
    // there, at rest.
    if (glm::dot(offset, remaining) >= 0)
        return target + remaining;
    velocity = T(0);
    return target;
}

template <class T>
T SafeNormalize(T vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : T(0);
}

float NoiseSlope(int cellX, int cellY, float dx, float dy) {
    // The hash depends on the corner alone, so neighbouring cells agree on the corners they share
    // and the noise has no seams. Unsigned arithmetic makes the overflow well defined. The top two
    // bits pick one of four diagonal slopes.
    uint32_t hash = static_cast<uint32_t>(cellX) * 0x9E3779B1u ^ static_cast<uint32_t>(cellY) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    return (hash & 1u << 31 ? dx : -dx) + (hash & 1u << 30 ? dy : -dy);
}

} // namespace

std::optional<Color> Color::TryParseHtml(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> Names[] = {
        {"white", "#FFF"},     {"black", "#000"},     {"clear", "#0000"},   {"red", "#F00"},
        {"lime", "#0F0"},      {"blue", "#00F"},      {"yellow", "#FF0"},   {"cyan", "#0FF"},
        {"magenta", "#F0F"},   {"green", "#008000"},  {"grey", "#808080"},  {"silver", "#C0C0C0"},
        {"orange", "#FFA500"}, {"purple", "#800080"}, {"brown", "#A52A2A"}, {"navy", "#000080"},
    };
    // Names match in lower case only. A match is replaced by its code and then parsed like any
    // other.
    for (const auto& [name, code] : Names) {
        if (text == name)
            text = code;
    }
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    // Short forms have one digit per channel, divided by 15, so "#F80" equals "#FF8800". With
    // three channels alpha keeps its 1.
    const size_t digits = text.size() > 4 ? 2 : 1;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Comparing the end pointer also refuses a channel that is only partly hexadecimal, such
        // as "1G".
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        channels[i] = value / (digits == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    // There is no leading '#', which `TryParseHtml` requires.
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

bool Bounds::Contains(Vec3 point) const {
    return Intersects({point, Vec3(0)});
}

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes overlap when, on each axis, their centres are no further apart than the sum of the
    // half sizes. Touching counts, so a point on the surface is contained.
    return glm::all(glm::lessThanEqual(glm::abs(other.Center - Center), Extents + other.Extents));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Gives the axis-aligned box around the transformed one, which can be larger: unit extents
    // turned by 45 degrees about one axis grow to about 1.414 on the other two. The absolute
    // values keep the extents positive under mirroring. The matrix must be affine, as w is
    // dropped.
    return {Vec3(matrix * Vec4(Center, 1)), glm::abs(Vec3(matrix[0])) * Extents.x +
                                                glm::abs(Vec3(matrix[1])) * Extents.y +
                                                glm::abs(Vec3(matrix[2])) * Extents.z};
}

bool Approximately(float a, float b) {
    // The tolerance is relative to the larger value, so it all but vanishes near zero: 0 and
    // 0.000001 are not approximately equal.
    return std::abs(b - a) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return LerpUnclamped(a, b, t * t * (3 - 2 * t));
}

float Repeat(float value, float length) {
    // `floor` makes negative values wrap upwards: -1 with length 3 gives 2. The clamp absorbs
    // rounding errors.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float PingPong(float value, float length) {
    // Folds a period of twice the length: with length 3, the value 4 gives 3 - |4 - 3| = 2,
    // already on the way back.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const float distance = glm::distance(current, target);
    // The zero test matters for a negative `maxDistance`, where the first test fails and the
    // division would be by zero.
    return distance <= maxDistance || distance == 0 ? target : current + (target - current) * (maxDistance / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

float PerlinNoise(float x, float y) {
    const int cellX = FloorToInt(x), cellY = FloorToInt(y);
    const float dx = x - cellX, dy = y - cellY;
    // Blends the two corners of the cell's lower (0) or upper (1) edge. Each slope is taken from
    // the offset to its own corner, so it is zero there, and whole coordinates always give 0.5.
    const auto row = [&](int step) {
        return SmoothStep(NoiseSlope(cellX, cellY + step, dx, dy - step),
                          NoiseSlope(cellX + 1, cellY + step, dx - 1, dy - step), dx);
    };
    return 0.5f + 0.5f * SmoothStep(row(0), row(1), dy);
}

int TruncateToInt(double value) {
    return Saturate<int>(value);
}
int RoundToInt(double value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4,
    // unlike number formatting, which rounds them away from zero.
    return Saturate<int>(std::nearbyint(value));
}
int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}
int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}
int64_t TruncateToInt64(double value) {
    return Saturate<int64_t>(value);
}

Vec3 Normalized(Vec3 vector) {
    return SafeNormalize(vector);
}
Vec2 Normalized(Vec2 vector) {
    return SafeNormalize(vector);
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Needs no unit vectors and stays accurate for tiny angles, where an arc cosine would not. The
    // result is from 0 to 180.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * Rad2Deg;
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor applies first: roll, then pitch, then yaw. `ToEuler` depends on this
    // order.
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Matrices are indexed by column, then row. Rounding can push the sine slightly past 1, for
    // which `asin` would return NaN.
    Vec3 radians(std::asin(std::clamp(-m[2][1], -1.0f, 1.0f)), 0, 0);
    if (std::abs(m[2][1]) < 0.99999f) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        radians.y = std::atan2(-m[0][2], m[0][0]); // Straight up or down: yaw and roll are one and the same.
    }
    const auto wrap = [](float angle) {
        // Brings angles into 0 to 360: -90 becomes 270, while a tiny negative rounding error
        // becomes 0 instead of almost 360.
        return angle < -1e-6f ? angle * Rad2Deg + 360 : std::max(angle, 0.0f) * Rad2Deg;
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * Deg2Rad, Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0))
        return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // `up` is zero or parallel to `forward`, so the cross product gives no direction and another
    // sideways axis is chosen.
    if (right == Vec3(0))
        right = std::abs(forward.x) < 0.9f ? Normalized(Axis::Right - forward * forward.x) : Axis::Back;
    // The up axis is computed anew from the other two, so `up` may be tilted towards `forward`.
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat Slerp(Quat a, Quat b, float t) {
    // `glm::slerp` takes the shorter way round; clamping `t` prevents overshooting either end.
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes, which are the columns, means that a point is scaled first, then
    // rotated, then moved.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

VORN_REFLECT(Vec2) {
    type.Name("VORN.Vec2").Field("x", &Vec2::x).Field("y", &Vec2::y);
}
VORN_REFLECT(Vec3) {
    type.Name("VORN.Vec3").Field("x", &Vec3::x).Field("y", &Vec3::y).Field("z", &Vec3::z);
}
VORN_REFLECT(Vec4) {
    type.Name("VORN.Vec4").Field("x", &Vec4::x).Field("y", &Vec4::y).Field("z", &Vec4::z).Field("w", &Vec4::w);
}
VORN_REFLECT(Quat) {
    type.Name("VORN.Quat").Field("x", &Quat::x).Field("y", &Quat::y).Field("z", &Quat::z).Field("w", &Quat::w);
}
VORN_REFLECT(Color) {
    FIELDS(r, g, b, a);
}
VORN_REFLECT(Rect) {
    FIELDS(x, y, width, height);
}
VORN_REFLECT(Bounds) {
    FIELDS(Center, Extents);
}

} // namespace VORN
