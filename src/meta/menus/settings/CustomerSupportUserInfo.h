#pragma once

#include <string>
#include <vector>

/// What the support staff need to know about this build, device and player. All of it needs an active profile.
namespace VORN::Tarnox::CustomerSupportUserInfo {

/// A report for the player to paste into a request. It ends with the whole profile, in Base64.
std::string Build();

/// "key=value" entries for the support page's address. Never log them: they identify the player.
std::vector<std::string> GetQueryParameters();
std::string GetQueryParametersString();

} // namespace VORN::Tarnox::CustomerSupportUserInfo
