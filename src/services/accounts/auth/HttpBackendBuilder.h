#pragma once

#include "content/network/HttpRequester.h"
#include "foundation/logging/Log.h"
#include "services/accounts/auth/IAuthBackend.h"
#include "services/accounts/auth/IAuthClock.h"
#include "services/accounts/auth/IBackendBuilder.h"

namespace VORN::Auth {

/// Builds the backend that makes one POST of each operation, and never retries.
struct HttpBackendBuilder final : IBackendBuilder {
    HttpBackendBuilder(std::string endpoint, std::string version)
        : Endpoint(std::move(endpoint)), Version(std::move(version)) {}

    /// Throws `ArgumentException` without an absolute endpoint or without a version.
    Shared<IAuthBackend> Build(const Log& logger, Shared<IAuthClock> clock) const override;

    std::string Endpoint; ///< Only its scheme and host count.
    std::string Version;
    Shared<Network::IHttpRequester> Requester; ///< When empty, the backend gets one of its own.
};

} // namespace VORN::Auth
