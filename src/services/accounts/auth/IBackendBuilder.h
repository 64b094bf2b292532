#pragma once

#include "content/network/HttpRequester.h"
#include "content/network/IHttpRequester.h"
#include "foundation/logging/Log.h"
#include "services/accounts/auth/AuthRecords.h"
#include "services/accounts/auth/IAuthBackend.h"
#include "services/accounts/auth/IBackendBuilder.h"

namespace VORN::Auth {

class IBackendBuilder {
public:
    virtual ~IBackendBuilder() = default;
    virtual Shared<IAuthBackend> Build(const Log& logger, Shared<IAuthClock> clock) const = 0;
};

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

/// Builds a backend whose every operation throws at the call.
struct NullBackendBuilder final : IBackendBuilder {
    Shared<IAuthBackend> Build(const Log& logger, Shared<IAuthClock> clock) const override;
};

} // namespace VORN::Auth
