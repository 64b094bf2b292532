#pragma once

#include "services/accounts/auth/AuthProvider.h"
#include "json/JsonValue.h"

namespace VORN::Auth {

/// A provider's proof of who the player is. The factories throw `ArgumentException` for a blank text.
struct AuthProviderCredentials {
    static AuthProviderCredentials ForFacebook(const std::string& accessToken);
    static AuthProviderCredentials ForGamecenter(const std::string& playerId, const std::string& signature,
                                                 const std::string& publicKeyUrl, const std::string& salt,
                                                 uint64_t timestamp);
    static AuthProviderCredentials ForPlay(const std::string& authCode);
    static AuthProviderCredentials ForApple(const std::string& token);
    static AuthProviderCredentials ForAmazon(const std::string& token);

    AuthProvider Provider;
    JsonDict Parameters; ///< The body of a login or a connect.
};

} // namespace VORN::Auth
