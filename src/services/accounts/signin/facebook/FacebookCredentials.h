#pragma once

#include <string>

namespace VORN::Auth::Facebook {

struct FacebookCredentials {
    std::string UserID;
    std::string AuthToken; ///< The access token.
};

} // namespace VORN::Auth::Facebook
