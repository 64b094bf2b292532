/*
 * Takes keys off the front of the text; "ABC" packs to 1, 2, 3, which is 4227.
 */
#include "json/text/StringCacheStringTokenBuilder.h"

namespace VORN {
std::int64_t StringCacheStringTokenBuilder::GetKey() {
    const std::string_view chunk = _rest.substr(0, ChunkLength);
    _rest.remove_prefix(chunk.size());
    std::int64_t key = 0;
    for (const char ch : chunk) {
        key = Pack(key, ch);
    }
    return key;
}

} // namespace VORN
