#pragma once

#include "services/accounts/social/SocialProvider.h"

namespace VORN::Tarnox {

/// A Facebook sign-in that always succeeds, as Ann. The server takes the secret in her credential as her account.
struct FakeFacebook : SocialProvider {
    static Auth::AuthProviderCredentials Credentials() {
        return Auth::AuthProviderCredentials::ForFacebook("anns-secret|Ann|https://pictures.example/ann");
    }

    Auth::AuthProvider AuthProvider() const override { return Auth::AuthProvider::Facebook; }
    std::string DisplayName() const override { return "Facebook"; }
    bool IsAllowed() const override { return true; }
    bool ProvidesFriends() const override { return true; }
    std::string ProviderAccessToken() const override { return {}; }
    Task<bool> InitializeProviderAsync(bool) override { co_return _isConnected; }
    Task<bool> ConnectToProvider() override { co_return _isConnected = true; }
    Task<> DisconnectFromProvider() override {
        _isConnected = false;
        co_return;
    }
    Task<std::optional<Auth::AuthProviderCredentials>> GetAuthCredentials() override { co_return Credentials(); }
};

} // namespace VORN::Tarnox
