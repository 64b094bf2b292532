#include "services/accounts/auth/AuthTokenParts.h"

namespace VORN::Auth::AuthTokenParts {

std::string Abbreviate(const std::string& token) {
    constexpr size_t Shown = 10;
    constexpr size_t ShortestShown = 40;
    if (token.size() < ShortestShown)
        return "..";
    return token.substr(0, Shown) + ".." + token.substr(token.size() - Shown);
}

} // namespace VORN::Auth::AuthTokenParts
