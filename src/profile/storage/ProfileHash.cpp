/*
 * Hashes the raw bytes and spells the digest as hexadecimal text; empty input has a tag too.
 */
#include "profile/storage/ProfileHash.h"

#include "core/Digest.h"
#include "core/Text.h"

namespace VORN::Tarnox {

std::string ProfileHash::CalculateHash(std::string_view bytes) {
    return ToHex(Sha1(bytes));
}

} // namespace VORN::Tarnox
