#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VORN {

/// A 128-bit identifier. The default one is all zeros.
class Guid {
public:
    /// A random identifier (version 4).
    static Guid NewGuid();
    /// Reads 32 hexadecimal digits in either case: bare, or hyphenated and optionally in braces.
    static std::optional<Guid> TryParse(std::string_view text);

    bool IsEmpty() const { return *this == Guid(); }
    /// Lower case, hyphenated as 8-4-4-4-12.
    std::string ToString() const;
    /// The 32 digits alone.
    std::string ToCompactString() const;

    auto operator<=>(const Guid&) const = default;

private:
    std::array<uint8_t, 16> _bytes{};
};

} // namespace VORN
