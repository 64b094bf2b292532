#pragma once

#include <string>

namespace VORN {

/// A notice for the player; all three are keys.
struct UserWarning {
    std::string Header;
    std::string Description;
    std::string ImageKey;
};

} // namespace VORN
