#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace VORN {

/// A set of object layers. The names come from the data asset "layers", a list whose order gives their numbers.
/// In data it is a name, a list of names, or "Everything".
struct LayerMask {
    uint32_t Bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {layer < 0 ? 0 : 1u << layer}; }
    /// Unknown names add nothing.
    static LayerMask Named(std::initializer_list<std::string_view> names);
    /// -1 for an unknown name.
    static int NameToLayer(std::string_view name);

    constexpr bool Contains(int layer) const { return Bits >> layer & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

} // namespace VORN
