/*
 * Converts, compares, splits and parses UTF-8 text, and turns raw bytes into hexadecimal, Base64
 * and percent escapes and back. Work on characters goes through `NextCodePoint` and `AppendUtf8`,
 * which replace malformed input with U+FFFD, while splitting, trimming and the byte encodings work
 * on single bytes. The parsers and the hexadecimal and Base64 decoders report bad input as an
 * empty optional. The functions share no mutable state.
 */
#include "core/Text.h"

#include <algorithm>
#include <charconv>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace VORN {
namespace {

constexpr size_t NotFound = std::string_view::npos;
constexpr char32_t ReplacementCharacter = 0xFFFD;
// A digit's index is its 6-bit value, so the order matters. `PercentEncode` also relies on the
// first 62 being the letters and digits.
constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

using CaseMap = UChar32 (*)(UChar32);

// Maps one code point to one code point, so "ß" stays "ß" in upper case. The byte length may still
// change, which makes the reserved size only a first guess.
std::string MapCase(std::string_view text, CaseMap map) {
    std::string mapped;
    mapped.reserve(text.size());
    for (size_t position = 0; position < text.size();) {
        AppendUtf8(mapped, static_cast<char32_t>(map(static_cast<UChar32>(NextCodePoint(text, position)))));
    }
    return mapped;
}

std::string_view WithoutLeading(std::string_view text, std::string_view characters) {
    // When every character is stripped the search gives `npos`, and `substr` would throw; the
    // minimum turns that into an empty view at the end.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view WithoutTrailing(std::string_view text, std::string_view characters) {
    // If nothing is left, `npos + 1` wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

// Cuts at each match that `find` reports in the remaining text. With `None`, "a,,b" gives "a", ""
// and "b", and an empty text gives one empty piece; `RemoveEmpty` drops the empty ones.
template <class Find>
std::vector<std::string> SplitAt(std::string_view text, size_t separatorLength, SplitOptions options, Find find) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would match at 0 without consuming anything and loop forever, so the
        // text is kept as one piece.
        const size_t end = separatorLength == 0 ? NotFound : find(text);
        if (const auto piece = text.substr(0, end); !piece.empty() || options == SplitOptions::None) {
            pieces.emplace_back(piece);
        }
        if (end == NotFound) {
            return pieces;
        }
        text.remove_prefix(end + separatorLength);
    }
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = WithoutLeading(WithoutTrailing(text, WhiteSpace), WhiteSpace);
    // `from_chars` accepts a minus but no plus. For "+-5" the plus is left in place, so parsing
    // fails instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Requiring the end pointer rejects trailing characters: "12px" stops at "p" and gives
    // nothing.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

/// The byte that the first two characters spell.
std::optional<char> HexByte(std::string_view text) {
    uint8_t byte = 0;
    // Comparing the end pointer rejects a pair such as "4g", where parsing succeeds but stops
    // after one digit.
    if (text.size() < 2 || std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2) {
        return std::nullopt;
    }
    return static_cast<char>(byte);
}

void AppendHex(std::string& text, char byte, std::string_view digits) {
    // `char` may be signed, so without the cast a byte from 0x80 up could give a negative index.
    // 0xAF picks digits 10 and 15.
    text += digits[static_cast<uint8_t>(byte) >> 4];
    text += digits[static_cast<uint8_t>(byte) & 0xF];
}

} // namespace

std::string ToLower(std::string_view text) {
    return MapCase(text, u_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, u_toupper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return CompareIgnoreCase(a, b) == 0;
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    size_t inA = 0;
    size_t inB = 0;
    while (inA < a.size() && inB < b.size()) {
        const int difference = u_toupper(static_cast<UChar32>(NextCodePoint(a, inA))) -
                               u_toupper(static_cast<UChar32>(NextCodePoint(b, inB)));
        if (difference != 0) {
            return difference;
        }
    }
    // One text has run out with no difference so far, so the shorter sorts first: "ab" against
    // "abc" gives 0 - 1 = -1.
    return int{inA < a.size()} - int{inB < b.size()};
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToUpper(text), ToUpper(part));
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimStart(WithoutTrailing(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    return std::string(WithoutLeading(text, characters));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    return std::string(WithoutTrailing(text, characters));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Matches are taken from left to right without overlap, and inserted text is not searched
    // again: replacing "aa" with "b" in "aaa" gives "ba".
    return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    return Split(text, std::string_view(&separator, 1), options);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    return SplitAt(text, separator.size(), options, [=](std::string_view rest) { return rest.find(separator); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, SplitOptions options) {
    // The length of 1 means separators are single bytes. A non-ASCII separator would be matched by
    // each of its bytes, possibly inside another character.
    return SplitAt(text, 1, options, [=](std::string_view rest) { return rest.find_first_of(separators); });
}

std::optional<int> TryParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> TryParseLong(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

char32_t NextCodePoint(std::string_view text, size_t& position) {
    UChar32 codePoint = 0;
    // The macro moves `position` on by at least one byte even for malformed input, which is what
    // ends the callers' loops.
    U8_NEXT_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data()), position, text.size(), codePoint);
    return static_cast<char32_t>(codePoint);
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    // Must come first, because `U8_APPEND_UNSAFE` does not check the value it encodes.
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint)) {
        codePoint = ReplacementCharacter;
    }
    uint8_t bytes[U8_MAX_LENGTH];
    size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    text.append(reinterpret_cast<const char*>(bytes), length);
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    // Enough in every case: a code point never takes more UTF-16 units than UTF-8 bytes.
    units.reserve(text.size());
    for (size_t position = 0; position < text.size();) {
        const char32_t codePoint = NextCodePoint(text, position);
        if (U_IS_BMP(codePoint)) {
            units += static_cast<char16_t>(codePoint);
        } else {
            units += {U16_LEAD(codePoint), U16_TRAIL(codePoint)};
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t position = 0; position < text.size();) {
        UChar32 codePoint = 0;
        // An unpaired surrogate comes out unchanged here, and `AppendUtf8` then replaces it.
        U16_NEXT(text, position, text.size(), codePoint);
        AppendUtf8(bytes, static_cast<char32_t>(codePoint));
    }
    return bytes;
}

size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    for (size_t position = 0; position < text.size();) {
        length += U_IS_BMP(NextCodePoint(text, position)) ? 1 : 2;
    }
    return length;
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view LettersAndDigits = Base64Digits.substr(0, 62);
    std::string encoded;
    // Goes byte by byte, so "é" becomes "%C3%A9".
    for (const char byte : text) {
        if (LettersAndDigits.find(byte) != NotFound || std::string_view("-._~").find(byte) != NotFound) {
            encoded += byte;
        } else {
            encoded += '%';
            AppendHex(encoded, byte, "0123456789ABCDEF");
        }
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        // "%41" gives "A" and moves on by 3; in "%4" the "%" is kept and only 1 byte is consumed.
        // Decoded bytes are not read again, so "%2541" gives "%41".
        const auto escaped = text.front() == '%' ? HexByte(text.substr(1)) : std::nullopt;
        decoded += escaped.value_or(text.front());
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        AppendHex(text, byte, "0123456789abcdef");
    }
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    std::string bytes;
    for (; !text.empty(); text.remove_prefix(2)) {
        // With an odd length the last, single digit fails here, before `remove_prefix(2)` could
        // run past the end.
        const auto byte = HexByte(text);
        if (!byte) {
            return std::nullopt;
        }
        bytes += *byte;
    }
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    std::string text;
    uint32_t bits = 0;
    int pending = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<uint8_t>(byte);
        // `pending` counts the low bits not yet written; older ones remain above them and are
        // masked off. For "M" (0x4D), the top six bits give 19, "T", and the two left over are
        // padded with zeros to 16, "Q", making "TQ==".
        for (pending += 8; pending >= 6; pending -= 6) {
            text += Base64Digits[bits >> (pending - 6) & 0x3F];
        }
    }
    if (pending > 0) {
        text += Base64Digits[bits << (6 - pending) & 0x3F];
    }
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::string ToBase64Url(std::string_view bytes) {
    std::string text = TrimEnd(ToBase64(bytes), "=");
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    text = WithoutTrailing(text, "=");
    // Four digits carry three bytes, and a remainder of 2 or 3 carries one or two more. A single
    // leftover digit has only 6 bits, less than a byte.
    if (text.size() % 4 == 1) {
        return std::nullopt;
    }
    std::string bytes;
    uint32_t bits = 0;
    int pending = 0;
    for (const char digit : text) {
        const size_t value = Base64Digits.find(digit == '-' ? '+' : (digit == '_' ? '/' : digit));
        if (value == NotFound) {
            return std::nullopt;
        }
        bits = bits << 6 | static_cast<uint32_t>(value);
        // "TQ" gives 19 and 16, twelve bits in all; dropping the lowest four leaves 0x4D, "M".
        // Bits left over at the end are ignored, even if they aren't zero.
        if (pending += 6; pending >= 8) {
            pending -= 8;
            bytes += static_cast<char>(bits >> pending);
        }
    }
    return bytes;
}

} // namespace VORN
