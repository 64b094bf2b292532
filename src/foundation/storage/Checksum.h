#pragma once

#include "core/Digest.h"
#include "foundation/storage/Convert.h"

/// Raw digests of bytes, or of a text in an encoding.
namespace VORN::Checksum {

inline std::string ComputeMD5(std::string_view data, TextEncoding encoding = TextEncoding::Utf8) {
    return Md5(Convert::Encode(data, encoding));
}

inline std::string ComputeSHA1(std::string_view data, TextEncoding encoding = TextEncoding::Utf8) {
    return Sha1(Convert::Encode(data, encoding));
}

inline std::string ComputeSHA256(std::string_view data, TextEncoding encoding = TextEncoding::Utf8) {
    return Sha256(Convert::Encode(data, encoding));
}

} // namespace VORN::Checksum
