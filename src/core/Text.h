#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 in a std::string, and so are raw bytes. Nothing here depends on the player's language.

namespace VORN {

inline constexpr std::string_view WhiteSpace = " \t\r\n\f\v";

/// Case is mapped one code point at a time, over all of Unicode.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Negative, zero or positive, by the upper-cased code points.
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Empty, or nothing but white space.
inline bool IsBlank(std::string_view text) {
    return text.find_first_not_of(WhiteSpace) == std::string_view::npos;
}

std::string Trim(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimStart(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimEnd(std::string_view text, std::string_view characters = WhiteSpace);
/// Replaces every occurrence; an empty `from` replaces nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

enum class SplitOptions { None, RemoveEmpty };

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::None);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::None);
/// Splits at each of the characters of `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  SplitOptions options = SplitOptions::None);

/// Joins `toText(item)` of every item.
template <class Range, class ToText>
std::string Join(const Range& items, std::string_view separator, ToText toText) {
    std::string text;
    std::string_view before;
    for (const auto& item : items) {
        text += before;
        text += toText(item);
        before = separator;
    }
    return text;
}

template <class Range>
std::string Join(const Range& texts, std::string_view separator) {
    return Join(texts, separator, [](std::string_view text) { return text; });
}

/// The whole text must be the number, apart from white space around it and a leading "+". Empty when out of range.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);

/// Decodes the code point at `position`, which must be inside the text, and moves past it. Bad bytes give U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& position);
/// A surrogate or a value beyond Unicode is appended as U+FFFD.
void AppendUtf8(std::string& text, char32_t codePoint);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
/// The length in UTF-16 units, in which stored size limits are counted.
size_t Utf16Length(std::string_view text);

/// Escapes every byte but letters, digits and "-._~", for use as one part of a URL.
std::string PercentEncode(std::string_view text);
/// A "%" without two hexadecimal digits after it stays, and so does "+".
std::string PercentDecode(std::string_view text);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

std::string ToBase64(std::string_view bytes);
/// With the URL-safe alphabet and no padding.
std::string ToBase64Url(std::string_view bytes);
/// Reads either alphabet, padded or not.
std::optional<std::string> FromBase64(std::string_view text);

} // namespace VORN
