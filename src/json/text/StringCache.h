#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace VORN {

/// Cuts a text into StringCache keys: up to ten characters each, six bits to a character.
class StringCacheStringTokenBuilder {
public:
    static constexpr std::size_t ChunkLength = 10;

    /// `data` must outlive the keys being taken.
    void Setup(std::string_view data) { _rest = data; }
    std::int64_t GetKey();
    bool IsDone() const { return _rest.empty(); }

private:
    std::string_view _rest;
};

/// Builds the same keys one character at a time.
class StringCacheCharTokenBuilder {
public:
    /// True when the key is complete, or was dropped because `ch` is outside the range that keys tell apart.
    bool AddKey(char ch);
    /// Takes the key and starts the next.
    std::int64_t GetKey();
    bool HasKey() const { return _position > 0; }

private:
    std::size_t _position = 0;
    std::int64_t _key = 0;
};

/// A node of a prefix tree of texts; each thread has a root of its own. Different texts can share their keys (a digit
/// has the same six bits as a letter from p to y), so compare what a look-up finds with what was looked for.
class StringCache {
public:
    /// The text that ends at this node.
    std::optional<std::string> Value;

    void Add(std::string_view data);
    /// Null when no text ends at the keys of `key`.
    const std::string* GetValue(std::string_view key) const;

    StringCache& GetOrCreate(std::int64_t key);
    const StringCache* Get(std::int64_t key) const;

private:
    std::unordered_map<std::int64_t, std::unique_ptr<StringCache>> _subNodes;
};

} // namespace VORN
