#pragma once

#include <cstdint>

namespace VORN {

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

} // namespace VORN
