#pragma once

#include <string>

namespace VORN::Auth {

struct RefreshRequest {
    std::string RefreshToken;
    std::string FBAccessToken;
};

} // namespace VORN::Auth
