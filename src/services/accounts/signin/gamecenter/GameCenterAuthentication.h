#pragma once

#include "services/accounts/signin/gamecenter/GameCenterCredentials.h"
#include "services/accounts/signin/gamecenter/GameCenterPlugin.h"

// The sign-in library of Game Center. Its service exists only on other platforms: here `IsAvailable` is false and
// every request fails at once, and its bridge answers that the service works only on Apple devices.

#include "core/Cancellation.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"

namespace VORN::Auth::GameCenter {

class GameCenterAuthentication {
public:
    explicit GameCenterAuthentication(Log logger) : _logger(std::move(logger)) {}

    bool IsAvailable() const { return false; }
    Task<GameCenterCredentials> RequestCredentials(CancellationToken ct);

private:
    Task<GameCenterCredentials> StartLoginFlow(CancellationToken ct);
    [[noreturn]] void Fail(const std::string& text) const;

    Log _logger;
    std::optional<GameCenterCredentials> _credentials;
    GameCenterPlugin _authPlugin;
};

} // namespace VORN::Auth::GameCenter
