#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace VORN {

/// A readable stream of bytes. It closes when its last holder lets go.
using InputStream = std::shared_ptr<std::istream>;

enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

/// Text and bytes to streams and back. Text is UTF-8 in memory, so bytes go through ToStream() as they are.
namespace Convert {

/// No byte-order mark is added.
std::string Encode(std::string_view text, TextEncoding encoding);
/// A byte-order mark overrules `encoding`, and is dropped.
std::string Decode(std::string_view bytes, TextEncoding encoding);

InputStream ToStream(std::string_view value, TextEncoding encoding = TextEncoding::Utf8);
/// These read what is left of the stream.
std::string ToString(InputStream stream, TextEncoding encoding = TextEncoding::Utf8);
std::string ToBytes(InputStream stream);

} // namespace Convert
} // namespace VORN
