/*
 * Makes, reads and writes 16-byte identifiers. The bytes are kept in the order of the text, so
 * `TryParse` only strips punctuation before decoding, and `ToString` only adds hyphens to the
 * compact form.
 */
#include "core/Guid.h"

#include "core/Digest.h"
#include "core/Text.h"

#include <algorithm>

namespace VORN {
namespace {

// Positions in the finished 36 characters, not in the 32 digits, so `ToString` has to insert in
// ascending order.
constexpr std::array<size_t, 4> HyphenPositions{8, 13, 18, 23};
constexpr size_t HyphenatedLength = 36;

} // namespace

Guid Guid::NewGuid() {
    Guid guid;
    std::ranges::copy(SecureRandomBytes(guid._bytes.size()), guid._bytes.begin());
    // Fixes the 13th digit at 4, and the 17th at 8, 9, a or b.
    guid._bytes[6] = (guid._bytes[6] & 0x0F) | 0x40; // version
    guid._bytes[8] = (guid._bytes[8] & 0x3F) | 0x80; // variant
    return guid;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    std::string digits = Trim(text);
    if (digits.size() == HyphenatedLength + 2 && digits.front() == '{' && digits.back() == '}') {
        digits = digits.substr(1, HyphenatedLength);
    }
    // Hyphens are removed only when all four are in place; the byte count below then rejects a
    // text that had more.
    if (digits.size() == HyphenatedLength &&
        std::ranges::all_of(HyphenPositions, [&](size_t position) { return digits[position] == '-'; })) {
        std::erase(digits, '-');
    }
    Guid guid;
    const auto bytes = FromHex(digits);
    if (!bytes || bytes->size() != guid._bytes.size()) {
        return std::nullopt;
    }
    std::ranges::copy(*bytes, guid._bytes.begin());
    return guid;
}

std::string Guid::ToString() const {
    std::string text = ToCompactString();
    for (const size_t position : HyphenPositions) {
        text.insert(position, 1, '-');
    }
    return text;
}

std::string Guid::ToCompactString() const {
    return ToHex(std::string(_bytes.begin(), _bytes.end()));
}

} // namespace VORN
