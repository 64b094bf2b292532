#pragma once

#include <string_view>

/// Products that the code offers by id; the products' game data describes them.
namespace VORN::Tarnox::ProductIds {

/// Offered by the challenges to a player short of score multiplier, before the welcome pack.
inline constexpr std::string_view MultiplierPack = "multiplier_pack";
inline constexpr std::string_view WelcomePack = "pemba_welcomepack_03";

} // namespace VORN::Tarnox::ProductIds
