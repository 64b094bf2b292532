#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"
#include "services/accounts/signin/playgames/GooglePLayGamesLoginResult.h"
#include "services/accounts/signin/playgames/GooglePlayGamesCredentials.h"

namespace VORN::Auth::GooglePlayGames {

/// Awaitable sign-in to Play Games over the platform's service. A player who cancels gets
/// `OperationCanceledException`. Every failure is logged before it is thrown. One sign-in and one code request may be
/// pending at a time, across instances: a new one takes the place of the earlier, which never ends. Main thread only.
class GooglePlayGamesAuthentication {
public:
    /// Configures the service, and adopts a player who is signed in already.
    explicit GooglePlayGamesAuthentication(Log logger);

    std::string UserId() const { return _credentials ? _credentials->UserID : ""; }
    bool IsAvailable() const { return true; }
    bool IsConnected() const { return _credentials.has_value(); }
    /// True once signed in; may show the service's dialog.
    Task<bool> Login();
    /// Always with a fresh code.
    Task<GooglePlayGamesCredentials> RequestCredentials(CancellationToken ct);
    void Disconnect();

private:
    Task<GooglePLayGamesLoginResult> AuthenticateUserAsync();
    Task<GooglePlayGamesCredentials> StartRequestAnotherToken();
    [[noreturn]] void Fail(const std::string& text) const;

    /// The pending sign-in and the pending code request, shared by all instances.
    static inline TaskSource<GooglePLayGamesLoginResult> _playGamesLoginTcs;
    static inline TaskSource<GooglePlayGamesCredentials> _playGamesTcs;

    Log _logger;
    std::optional<GooglePlayGamesCredentials> _credentials;
};

} // namespace VORN::Auth::GooglePlayGames
