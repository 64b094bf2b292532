#pragma once

#include <cstdint>
#include <string_view>

namespace VORN {

/// Cuts a text into StringCache keys: up to ten characters each, six bits to a character.
class StringCacheStringTokenBuilder {
public:
    static constexpr std::size_t ChunkLength = 10;

    /// Appends a character's six bits to a key.
    static std::int64_t Pack(std::int64_t key, char ch) { return key << 6 | (ch & 0x3F); }

    /// `data` must outlive the keys being taken.
    void Setup(std::string_view data) { _rest = data; }
    std::int64_t GetKey();
    bool IsDone() const { return _rest.empty(); }

private:
    std::string_view _rest;
};

} // namespace VORN
