#pragma once

#include <string>

namespace VORN::Tarnox {

/// The settings "theme_settings": which city ships with the game.
struct ThemeSettings {
    /// A city id, in any case. That city ships with the game and is the last fallback when no other city loads.
    std::string BuiltInCityID = "newYork";
};

} // namespace VORN::Tarnox
