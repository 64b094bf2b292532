#include "json/text/StringCache.h"

#include <utility>

namespace VORN {

namespace {

std::int64_t Pack(std::int64_t key, char ch) {
    return key << 6 | (ch & 0x3F);
}

} // namespace

std::int64_t StringCacheStringTokenBuilder::GetKey() {
    const std::string_view chunk = _rest.substr(0, ChunkLength);
    _rest.remove_prefix(chunk.size());
    std::int64_t key = 0;
    for (const char ch : chunk) {
        key = Pack(key, ch);
    }
    return key;
}

bool StringCacheCharTokenBuilder::AddKey(char ch) {
    if (const auto code = static_cast<unsigned char>(ch); code < 'A' || code > 127) {
        *this = {};
        return true;
    }
    _key = Pack(_key, ch);
    return ++_position == StringCacheStringTokenBuilder::ChunkLength;
}

std::int64_t StringCacheCharTokenBuilder::GetKey() {
    return std::exchange(*this, {})._key;
}

void StringCache::Add(std::string_view data) {
    StringCache* node = this;
    StringCacheStringTokenBuilder keys;
    for (keys.Setup(data); !keys.IsDone();) {
        node = &node->GetOrCreate(keys.GetKey());
    }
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
