#pragma once

#include "services/accounts/signin/applesignin/AppleCredentials.h"
#include "services/accounts/signin/applesignin/AppleSignInPlugin.h"

// The sign-in library of Sign in with Apple. Its service exists only on other platforms: here `IsAvailable` is false
// and every request fails at once, and its bridge answers that the service works only on Apple devices.

#include "core/Cancellation.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"

namespace VORN::Auth::AppleSignIn {

class AppleSignInAuthentication {
public:
    explicit AppleSignInAuthentication(Log logger) : _logger(std::move(logger)) {}

    bool IsAvailable() const { return false; }
    Task<AppleUserCredentialState> GetCredentialsState(std::string userID, CancellationToken ct);
    Task<AppleCredentials> RequestCredentials(CancellationToken ct);

private:
    Task<AppleCredentials> StartLoginFlow(CancellationToken ct);
    [[noreturn]] void Fail(const std::string& text) const;

    Log _logger;
    std::optional<AppleCredentials> _credentials;
    AppleSignInPlugin _authPlugin;
};

} // namespace VORN::Auth::AppleSignIn
