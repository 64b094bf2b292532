#pragma once

#include "core/Task.h"
#include "foundation/logging/Log.h"
#include "services/accounts/auth/AuthProviderCredentials.h"

#include <exception>
#include <functional>

namespace VORN::Tarnox {

/// A service that the player can sign in to. Owned by `AuthSocialIntegration`.
class SocialProvider {
public:
    virtual ~SocialProvider() = default;

    virtual Auth::AuthProvider AuthProvider() const = 0;
    /// As the player knows it, such as "Facebook".
    virtual std::string PrettySocialProviderID() const = 0;
    /// Whether the player may use it now.
    virtual bool IsAllowed() const = 0;
    virtual bool ProvidesFriends() const = 0;
    /// Empty when there is none.
    virtual std::string ProviderAccessToken() const = 0;
    /// Restores an earlier sign-in, without any dialog.
    virtual Task<bool> InitializeProviderAsync(bool consentGiven) = 0;
    /// Whether the player is signed in afterwards.
    virtual Task<bool> ConnectToProvider() = 0;
    virtual Task<> DisconnectFromProvider() = 0;
    virtual Task<std::optional<Auth::AuthProviderCredentials>> GetAuthCredentials() = 0;
    virtual bool IsConnected() const { return _isConnected; }
    /// Calls back whether it was reported; `onReported` may be empty.
    virtual void ReportAchievementProgress(const std::string& achievementId, double progress,
                                           std::function<void(bool)> onReported) {
        if (onReported)
            onReported(true);
    }

protected:
    /// What the providers share: the privacy rules' age check, the network's state, and an error logged with the
    /// step it broke.
    static bool AgeAllowsSocialProviders();
    static bool IsNetworkAvailable();
    static void LogWrapped(const Log& logger, const std::string& message, const std::exception_ptr& error);

    bool _isConnected = false;
};

} // namespace VORN::Tarnox
