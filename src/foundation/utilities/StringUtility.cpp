/*
 * Changes case, splits lines and cuts ranges in UTF-8 texts. The cutting functions convert to
 * UTF-16 first, because their positions count its units, and convert the piece back. SafeSubString
 * bends a bad range to fit, while Slice throws for it.
 */
#include "foundation/utilities/StringUtility.h"

#include "core/Exception.h"

#include <algorithm>

namespace VORN {
namespace {

std::string MapFirstCharacter(std::string_view text, std::string (*map)(std::string_view)) {
    if (text.empty()) {
        throw ArgumentException("An empty text has no first character.");
    }
    size_t firstLength = 0;
    // The first character may take several bytes, two for "é", so its length is measured before
    // the text is cut.
    NextCodePoint(text, firstLength);
    return map(text.substr(0, firstLength)).append(text.substr(firstLength));
}

/// Moves a position into the text, and forward off the second half of a surrogate pair.
size_t CharacterBoundary(std::u16string_view units, int64_t position) {
    const auto index = static_cast<size_t>(std::clamp<int64_t>(position, 0, std::ssize(units)));
    // With one letter before an emoji, position 2 is inside the pair and moves to 3. Ranges that
    // meet there share that boundary, so the emoji goes whole to the first of them.
    const bool insidePair = index < units.size() && (units[index] & 0xFC00) == 0xDC00;
    return insidePair ? index + 1 : index;
}

} // namespace

std::string StringExtensions::WithoutNonBreakingSpaces(std::string_view rawValue) {
    return Replace(Replace(rawValue, NonBreakingSpace, Space), NonSpacingMark, Space);
}

std::string StringExtensions::ToCamelCase(std::string_view original) {
    return MapFirstCharacter(original, ToLower);
}

std::string StringExtensions::ToPascalCase(std::string_view original) {
    return MapFirstCharacter(original, ToUpper);
}

std::vector<std::string> StringUtility::SplitStringOnNewlines(std::string_view source) {
    // Folding "\r\n" first keeps the pair from counting as two breaks with an empty line between
    // them.
    return SplitAny(Replace(source, "\r\n", "\n"), "\r\n");
}

std::string StringUtility::SafeSubString(std::string_view value, int start, int count) {
    const std::u16string units = ToUtf16(value);
    const size_t first = CharacterBoundary(units, start);
    // Counts from the start as given, before clamping: -2 with a count of 5 ends at 3. The sum is
    // made in 64 bits, so it cannot overflow.
    const size_t end = CharacterBoundary(units, int64_t{start} + count);
    return first < end ? ToUtf8(units.substr(first, end - first)) : std::string();
}

std::string StringUtility::Slice(std::string_view source, int start, int end) {
    const std::u16string units = ToUtf16(source);
    // "hello" from 1 to -1 stops at 4 and gives "ell". An end of 0 means the front, not the end.
    const int64_t stop = end < 0 ? std::ssize(units) + end : end;
    if (start < 0 || stop < start || stop > std::ssize(units)) {
        throw ArgumentException("The slice is not inside the text.");
    }
    return ToUtf8(units.substr(static_cast<size_t>(start), static_cast<size_t>(stop - start)));
}

} // namespace VORN
