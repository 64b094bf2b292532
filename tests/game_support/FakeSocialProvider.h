#pragma once

#include "platform/HttpClient.h"
#include "services/accounts/social/SocialProvider.h"

#include <nlohmann/json.hpp>

namespace VORN::Tarnox {

/// Signs in at the server's stand-in for Facebook, which creates the account when the name is new to it, and gives
/// the access token that it issued.
inline Task<Auth::AuthProviderCredentials> IssuedFacebookCredentials(std::string name = "Ann",
                                                                     std::string password = "anns-password") {
    Platform::HttpClient client;
    Platform::HttpRequest request{Platform::HttpMethod::Post, "https://signin.tarnox.example/v1.0/facebook"};
    request.Headers.Set("Content-Type", "application/json");
    request.Body = nlohmann::json{{"name", name}, {"password", password}}.dump();
    const Platform::HttpResponse response = co_await client.Send(std::move(request));
    if (!response.IsSuccessStatusCode())
        throw Exception("The sign-in failed with " + std::to_string(response.StatusCode));
    co_return Auth::AuthProviderCredentials::ForFacebook(
        nlohmann::json::parse(response.Body).at("accessToken").get<std::string>());
}

/// A Facebook sign-in that always succeeds, as Ann.
struct FakeFacebook : SocialProvider {
    static Task<Auth::AuthProviderCredentials> Credentials() { return IssuedFacebookCredentials(); }

    Auth::AuthProvider AuthProvider() const override { return Auth::AuthProvider::Facebook; }
    std::string PrettySocialProviderID() const override { return "Facebook"; }
    bool IsAllowed() const override { return true; }
    bool ProvidesFriends() const override { return true; }
    std::string ProviderAccessToken() const override { return {}; }
    Task<bool> InitializeProviderAsync(bool) override { co_return _isConnected; }
    Task<bool> ConnectToProvider() override { co_return _isConnected = true; }
    Task<> DisconnectFromProvider() override {
        _isConnected = false;
        co_return;
    }
    Task<std::optional<Auth::AuthProviderCredentials>> GetAuthCredentials() override {
        co_return co_await Credentials();
    }
};

} // namespace VORN::Tarnox
