/*
 * Converts between UTF-8 text in memory and bytes in one of three encodings, with the stream
 * functions as thin wrappers. UTF-16 bytes are split and joined by hand, so the machine's own byte
 * order plays no part.
 */
#include "foundation/storage/Convert.h"

#include "core/Text.h"

#include <iterator>
#include <sstream>

namespace VORN::Convert {

std::string Encode(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        return std::string(text);
    }
    std::string bytes;
    for (const char16_t unit : ToUtf16(text)) {
        const auto low = static_cast<char>(unit & 0xFF);
        const auto high = static_cast<char>(unit >> 8);
        bytes += encoding == TextEncoding::Utf16BigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

std::string Decode(std::string_view bytes, TextEncoding encoding) {
    for (const auto candidate : {TextEncoding::Utf8, TextEncoding::Utf16LittleEndian, TextEncoding::Utf16BigEndian}) {
        // The mark is U+FEFF in each encoding: EF BB BF, FF FE or FE FF. None begins another, so
        // the order of the candidates does not matter.
        if (const std::string mark = Encode("\uFEFF", candidate); bytes.starts_with(mark)) {
            bytes.remove_prefix(mark.size());
            encoding = candidate;
            break;
        }
    }
    if (encoding == TextEncoding::Utf8) {
        return std::string(bytes);
    }
    const size_t high = encoding == TextEncoding::Utf16BigEndian ? 0 : 1;
    std::u16string units;
    // Little-endian 41 00 gives 0x00 << 8 | 0x41, the letter A. An odd last byte is dropped.
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        units += static_cast<char16_t>(static_cast<uint8_t>(bytes[high]) << 8 | static_cast<uint8_t>(bytes[1 - high]));
    }
    return ToUtf8(units);
}

InputStream ToStream(std::string_view value, TextEncoding encoding) {
    return std::make_shared<std::istringstream>(Encode(value, encoding));
}

std::string ToString(InputStream stream, TextEncoding encoding) {
    return Decode(ToBytes(std::move(stream)), encoding);
}

std::string ToBytes(InputStream stream) {
    return {std::istreambuf_iterator<char>(*stream), {}};
}

} // namespace VORN::Convert
