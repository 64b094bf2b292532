#pragma once

#include <string>

namespace VORN::Tarnox {

/// A choice of music in the settings.
struct MusicEntry {
    std::string Key;
    std::string Name;
    bool Active = false;
};

} // namespace VORN::Tarnox
