#pragma once

#include "core/Text.h"

namespace VORN {

namespace StringExtensions {

inline constexpr std::string_view NonBreakingSpace = "\u00FF"; ///< The letter ÿ, which texts use in place of one.
inline constexpr std::string_view NonSpacingMark = "\u00A0";   ///< The real no-break space.
inline constexpr std::string_view Space = " ";

/// Turns both of those into ordinary spaces.
std::string WithoutNonBreakingSpaces(std::string_view rawValue);

/// These change the case of the first character only, and throw for an empty text.
std::string ToCamelCase(std::string_view original);
std::string ToPascalCase(std::string_view original);

inline bool IsEqualsIgnoreCasing(std::string_view original, std::string_view other) {
    return EqualsIgnoreCase(original, other);
}

} // namespace StringExtensions

/// Positions and lengths count UTF-16 units, as the limits of stored and sent texts do.
namespace StringUtility {

/// Splits at "\r\n", "\r" and "\n", and keeps empty lines.
std::vector<std::string> SplitStringOnNewlines(std::string_view source);
/// What there is of the range. It never throws, and never cuts a character in two.
std::string SafeSubString(std::string_view value, int start, int count);
/// From `start` up to `end`; a negative `end` counts back from the end. Throws for a range outside the text.
std::string Slice(std::string_view source, int start, int end);

} // namespace StringUtility

namespace FormatUtilities {

inline std::string FormatLowercaseHex(std::string_view bytes) {
    return ToHex(bytes);
}

} // namespace FormatUtilities
} // namespace VORN
