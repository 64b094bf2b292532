/*
 * Refuses Login with Amazon on this platform: both operations log an error and throw
 * AuthenticationException.
 */
#include "services/accounts/signin/amazon/AmazonAuthentication.h"

#include "services/accounts/signin/amazon/AmazonCredentials.h"
#include "services/accounts/signin/amazon/AuthenticationException.h"

namespace VORN::Auth::Amazon {

Task<AmazonCredentials> AmazonAuthentication::RequestCredentials(CancellationToken ct) {
    const std::string text = "RequestCredentials called but Amazon Login is not available";
    _logger.Error(text);
    throw AuthenticationException(text);
    // Never reached, but co_return makes this function a coroutine, so the throw above goes to the
    // task's promise first.
    co_return {};
}

void AmazonAuthentication::Disconnect() {
    _logger.Error("Disconnect( called but Amazon Login is not available");
    throw AuthenticationException("Disconnect called but Amazon Login is not available");
}

} // namespace VORN::Auth::Amazon
