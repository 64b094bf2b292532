#pragma once

#include "core/Format.h"
#include "core/Instance.h"
#include "core/Text.h"
#include "core/Type.h"

#include <algorithm>

// Helpers for enumerations described with VORN_FLAGS. Those that list, parse or change a value throw for any other;
// core/Type.h has EnumValues and TryParseEnum for plain enumerations.

namespace VORN {

template <class T>
concept Enumeration = std::is_enum_v<T>;

namespace EnumUtility {

template <Enumeration T>
bool HasFlagsAttribute() {
    return TypeOf<T>().IsFlags;
}

template <Enumeration T>
bool CheckFlagsAttribute() {
    if (!HasFlagsAttribute<T>()) {
        throw Exception(
            Format("Instance of type {0} must have attribute of type {1}.", TypeOf<T>().FullName, "FlagsAttribute"));
    }
    return true;
}

/// In declaration order, as are the names.
template <Enumeration T>
std::vector<T> GetEnumValues() {
    CheckFlagsAttribute<T>();
    return EnumValues<T>();
}

template <Enumeration T>
std::vector<std::string> GetEnumNames() {
    CheckFlagsAttribute<T>();
    std::vector<std::string> names;
    for (const Type::Member& member : TypeOf<T>().Members) {
        names.emplace_back(member.Name);
    }
    return names;
}

/// -1 for a value that is not a member.
template <Enumeration T>
int GetEnumIndex(T instance) {
    const std::vector<T> values = GetEnumValues<T>();
    const auto found = std::ranges::find(values, instance);
    return found != values.end() ? static_cast<int>(found - values.begin()) : -1;
}

/// One member, by its exact name or its number.
template <Enumeration T>
T Parse(std::string_view value, T defaultValue) {
    CheckFlagsAttribute<T>();
    const std::optional<int> number = TryParseInt(value);
    for (const Type::Member& member : TypeOf<T>().Members) {
        if (member.Name == value || member.Value == number) {
            return static_cast<T>(member.Value);
        }
    }
    return defaultValue;
}

} // namespace EnumUtility

namespace EnumExtensions {

using EnumUtility::CheckFlagsAttribute;
using EnumUtility::HasFlagsAttribute;

template <Enumeration T>
T AddEnumFlag(T enumInstance, T enumFlag) {
    CheckFlagsAttribute<T>();
    return static_cast<T>(static_cast<int>(enumInstance) | static_cast<int>(enumFlag));
}

template <Enumeration T>
T RemoveEnumFlag(T enumInstance, T enumFlag) {
    CheckFlagsAttribute<T>();
    return static_cast<T>(static_cast<int>(enumInstance) & ~static_cast<int>(enumFlag));
}

template <Enumeration T>
T SetEnumFlag(T enumInstance, T enumFlag, bool value) {
    return value ? AddEnumFlag(enumInstance, enumFlag) : RemoveEnumFlag(enumInstance, enumFlag);
}

/// Whether every bit of `entry` is set.
template <Enumeration T>
constexpr bool HasEnumFlag(T enumInstance, T entry, bool ignoreZeroValueEnum = true) {
    const auto bits = static_cast<int>(entry);
    return (bits != 0 || !ignoreZeroValueEnum) && (static_cast<int>(enumInstance) & bits) == bits;
}

template <Enumeration T>
bool HasAnyEnumFlag(T enumInstance, const std::vector<T>& entries) {
    return std::ranges::any_of(entries, [=](T entry) { return HasEnumFlag(enumInstance, entry); });
}

/// Exactly `enumFlag`; false, not an error, for an enumeration that is not of flags.
template <Enumeration T>
bool HasMatchingEnumFlags(T enumInstance, T enumFlag) {
    try {
        return CheckFlagsAttribute<T>() && enumInstance == enumFlag;
    } catch (const Exception&) {
        return false;
    }
}

/// The members that are set, without the zero one.
template <Enumeration T>
std::vector<T> ListEnumFlags(T enumInstance) {
    std::vector<T> flags = EnumUtility::GetEnumValues<T>();
    std::erase_if(flags, [=](T flag) { return !HasEnumFlag(enumInstance, flag); });
    return flags;
}

} // namespace EnumExtensions
} // namespace VORN
