#pragma once

#include <string>

namespace VORN::Tarnox {

/// A picture: downloaded from `URL` when it has one, else the image asset `Key`.
struct ImageReference {
    std::string URL;
    std::string Key; ///< An image asset id, never a path.
    int Width = 0;   ///< In pixels; 0 or less takes the picture's own.
    int Height = 0;
};

} // namespace VORN::Tarnox
