#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"
#include "platform/FacebookSdk.h"
#include "services/accounts/signin/facebook/FacebookCredentials.h"

namespace VORN::Auth::Facebook {

/// Awaitable sign-in to Facebook over the platform's service. A player who cancels gets `OperationCanceledException`.
/// Every failure is logged before it is thrown. Owned by the Facebook provider; main thread only.
class FacebookAuthentication {
public:
    explicit FacebookAuthentication(Log logger) : _logger(std::move(logger)) {}

    bool IsConnected() const { return !_credentials.AuthToken.empty(); }
    /// True once the service is ready. Without consent it is told to limit what it does with the data.
    Task<bool> Init(bool hasUserConsent);
    /// Signs in, with a dialog, unless credentials are held already: those come back unasked.
    Task<FacebookCredentials> RequestCredentials(CancellationToken ct, std::vector<std::string> permissions);
    void Disconnect();

private:
    Task<bool> InitFacebookAsync(bool hasUserConsent);
    void SetConsent(bool consentGiven);
    Task<Platform::FacebookSdk::LoginResult> ConnectToFacebookAsync(std::vector<std::string> permissions);
    [[noreturn]] void Fail(const std::string& text) const;

    Log _logger;
    FacebookCredentials _credentials;
};

/// The text with the value of every member whose name holds "token" replaced, for a log.
std::string MaskTokens(std::string_view text);

} // namespace VORN::Auth::Facebook
