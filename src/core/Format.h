#pragma once

#include "core/Exception.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

// Composite formatting, for patterns that are data (translations, asset id patterns) or that number their arguments:
//
//     Format("{0}.tip_{1:00}", "loading", 7)   // "loading.tip_07"
//     Format(Culture("de"), "{0:n0}", 12345)   // "12.345"
//
// An item is {index[,width][:spec]}; "{{" and "}}" are braces. Numbers take D, X, N and F with an optional digit
// count, or a picture such as "00", "0.##" or "#,##0". Halves round away from zero. Dates take DateTime's patterns.

namespace VORN {

class Culture;

/// One argument of a pattern; it owns its value. Takes numbers, text, bool ("True"), enums (by name), anything with
/// ToString() or what(), and optionals and pointers to those (nothing, when empty).
class FormatArgument {
public:
    FormatArgument() = default;
    template <class T>
        requires(!std::same_as<T, FormatArgument>)
    FormatArgument(const T& value) : _value(ValueOf(value)) {}

    /// The text of the item {0:spec}.
    std::string ToString(std::string_view spec, const Culture& culture) const;
    std::string ToString(std::string_view spec = {}) const;

private:
    struct Integer {
        uint64_t Bits = 0; ///< Sign-extended.
        bool IsNegative = false;
        int Bytes = 0;
    };
    struct Date {
        int64_t Ticks = 0;
    };
    using Value = std::variant<std::string, Integer, float, double, Date>;

    template <class T>
    static Value ValueOf(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            return std::string(value ? "True" : "False");
        } else if constexpr (std::same_as<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::integral<T>) {
            return Integer{static_cast<uint64_t>(value), value < T{}, sizeof(T)};
        } else if constexpr (std::floating_point<T>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            return EnumText(typeid(T), static_cast<int>(value));
        } else if constexpr (std::is_null_pointer_v<T>) {
            return std::string();
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (requires { value.TimeOfDay(); }) {
            return Date{value.Ticks()};
        } else if constexpr (requires { value.ToString(); }) {
            return std::string(value.ToString());
        } else if constexpr (requires { value.what(); }) {
            return std::string(value.what());
        } else if constexpr (requires { value.native(); }) {
            return value.native();
        } else {
            static_assert(requires { *value; }, "Give the type a ToString()");
            return value ? ValueOf(*value) : Value();
        }
    }

    static std::string EnumText(const std::type_info& type, int value);

    Value _value;
};

/// Throws FormatException for a malformed pattern, or one that names an argument that was not given.
std::string FormatList(const Culture& culture, std::string_view pattern, std::span<const FormatArgument> arguments);
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(const Culture& culture, std::string_view pattern, const Args&... args) {
    return FormatList(culture, pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
}

/// In the invariant culture.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
}

/// One value, as the item {0:spec} in the invariant culture.
inline std::string ToText(const FormatArgument& value, std::string_view spec = {}) {
    return value.ToString(spec);
}

} // namespace VORN
