#pragma once

#include "services/accounts/signin/amazon/AmazonCredentials.h"

// The sign-in library of Login with Amazon. Its service exists only on other platforms: here `IsAvailable` is false
// and every request fails at once.

#include "core/Cancellation.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"

namespace VORN::Auth::Amazon {

/// Login with Amazon. Only its interface exists here: its plug-in is an Android one of another store.
class AmazonAuthentication {
public:
    explicit AmazonAuthentication(Log logger) : _logger(std::move(logger)) {}

    bool IsAvailable() const { return false; }
    Task<AmazonCredentials> RequestCredentials(CancellationToken ct);
    void Disconnect();

private:
    Log _logger;
};

} // namespace VORN::Auth::Amazon
