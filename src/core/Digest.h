#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Digests, random bytes and compression. All take and give raw bytes; core/Text.h has ToHex and ToBase64.

namespace VORN {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);

/// Fit for keys and tokens.
std::string SecureRandomBytes(size_t count);

std::string Gzip(std::string_view bytes);
/// Empty when the data is damaged, is cut short, or would unpack to more than `maxSize` bytes.
std::optional<std::string> Gunzip(std::string_view bytes, size_t maxSize = size_t{256} << 20);

} // namespace VORN
