/*
 * Stores texts along paths of packed keys and finds them again by the same keys. Add creates the
 * nodes it misses, while GetValue stops at the first gap and creates nothing.
 */
#include "json/text/StringCache.h"

#include "json/text/StringCacheStringTokenBuilder.h"

namespace VORN {

void StringCache::Add(std::string_view data) {
    StringCache* node = this;
    StringCacheStringTokenBuilder keys;
    for (keys.Setup(data); !keys.IsDone();) {
        node = &node->GetOrCreate(keys.GetKey());
    }
    // A text with the same keys as an earlier one replaces it here. An empty text has no keys and
    // lands in the root.
    node->Value = data;
}

const std::string* StringCache::GetValue(std::string_view key) const {
    const StringCache* node = this;
    StringCacheStringTokenBuilder keys;
    for (keys.Setup(key); node && !keys.IsDone();) {
        node = node->Get(keys.GetKey());
    }
    return node && node->Value ? &*node->Value : nullptr;
}

StringCache& StringCache::GetOrCreate(std::int64_t key) {
    auto& child = _subNodes[key];
    if (!child) {
        child = std::make_unique<StringCache>();
    }
    return *child;
}

const StringCache* StringCache::Get(std::int64_t key) const {
    const auto found = _subNodes.find(key);
    return found != _subNodes.end() ? found->second.get() : nullptr;
}

} // namespace VORN
