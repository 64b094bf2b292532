/*
 * Packs characters as they arrive. After AddKey returns true, HasKey tells a complete key from a
 * dropped one.
 */
#include "json/text/StringCacheCharTokenBuilder.h"

#include "json/text/StringCacheStringTokenBuilder.h"

#include <utility>

namespace VORN {
bool StringCacheCharTokenBuilder::AddKey(char ch) {
    // The 63 codes from 'A' to 127 pack to 1 through 63, all different.
    if (const auto code = static_cast<unsigned char>(ch); code < 'A' || code > 127) {
        *this = {};
        return true;
    }
    _key = StringCacheStringTokenBuilder::Pack(_key, ch);
    return ++_position == StringCacheStringTokenBuilder::ChunkLength;
}

std::int64_t StringCacheCharTokenBuilder::GetKey() {
    return std::exchange(*this, {})._key;
}

} // namespace VORN
