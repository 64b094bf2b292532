#pragma once

#include <string>

namespace VORN::Auth::GooglePlayGames {

struct GooglePlayGamesCredentials {
    std::string UserID;
    std::string UserName;
    std::string AuthToken; ///< A one-time code for the game's server; empty when only the sign-in was done.
};

} // namespace VORN::Auth::GooglePlayGames
