#include "services/accounts/auth/AuthProviderCredentials.h"

#include "core/Exception.h"
#include "core/Format.h"
#include "core/Text.h"

namespace VORN::Auth {
namespace {

void Require(const std::string& value, const char* parameter, const char* message) {
    if (IsBlank(value))
        throw ArgumentException(Format("{0} (Parameter '{1}')", message, parameter));
}

} // namespace

AuthProviderCredentials AuthProviderCredentials::ForFacebook(const std::string& accessToken) {
    Require(accessToken, "accessToken", "Facebook access token must not be empty");
    return {AuthProvider::Facebook, {{"token", accessToken}}};
}

AuthProviderCredentials AuthProviderCredentials::ForGamecenter(const std::string& playerId,
                                                               const std::string& signature,
                                                               const std::string& publicKeyUrl, const std::string& salt,
                                                               uint64_t timestamp) {
    Require(playerId, "playerId", "Gamecenter player id is empty");
    Require(signature, "signature", "Gamecenter signature is empty");
    Require(publicKeyUrl, "publicKeyUrl", "Gamecenter public key url is empty");
    Require(salt, "salt", "Gamecenter salt is empty");
    const JsonDict verification{{"signature", signature},
                                {"publicKeyUrl", publicKeyUrl},
                                {"salt", salt},
                                {"timestamp", static_cast<int64_t>(timestamp)}};
    return {AuthProvider::Gamecenter, {{"playerId", playerId}, {"verification", verification}}};
}

AuthProviderCredentials AuthProviderCredentials::ForPlay(const std::string& authCode) {
    Require(authCode, "authCode", "Play authcode is empty");
    return {AuthProvider::Play, {{"authcode", authCode}}};
}

AuthProviderCredentials AuthProviderCredentials::ForApple(const std::string& token) {
    Require(token, "token", "Apple identity token is empty");
    return {AuthProvider::Apple, {{"token", token}}};
}

AuthProviderCredentials AuthProviderCredentials::ForAmazon(const std::string& token) {
    Require(token, "token", "Amazon identity token is empty");
    return {AuthProvider::Amazon, {{"token", token}}};
}

} // namespace VORN::Auth
