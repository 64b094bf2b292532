#pragma once

#include <string_view>

namespace VORN::Tarnox {

/// An outfit of a character, or a variation of a board.
struct ISkinData {
    virtual ~ISkinData() = default;
    virtual std::string_view SkinId() const = 0;
    /// The product that unlocks it; may be empty.
    virtual std::string_view SkinProductId() const = 0;
};

} // namespace VORN::Tarnox
