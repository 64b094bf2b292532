#pragma once

#include "content/network/HttpRequester.h"
#include "foundation/logging/Log.h"
#include "services/accounts/auth/IAuthBackend.h"
#include "services/accounts/auth/IAuthClock.h"
#include "services/accounts/auth/IBackendBuilder.h"

namespace VORN::Auth {

/// Builds a backend whose every operation throws `NotImplementedException` at the call, before any task exists.
struct NullBackendBuilder final : IBackendBuilder {
    Shared<IAuthBackend> Build(const Log& logger, Shared<IAuthClock> clock) const override;
};

} // namespace VORN::Auth
