#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace VORN {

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
