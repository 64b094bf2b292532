#pragma once

namespace VORN::Auth {

struct RefreshRequest {
    std::string RefreshToken;
    std::string FBAccessToken;
};

} // namespace VORN::Auth
