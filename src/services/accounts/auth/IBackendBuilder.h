#pragma once

#include "content/network/HttpRequester.h"
#include "foundation/logging/Log.h"
#include "services/accounts/auth/IAuthBackend.h"
#include "services/accounts/auth/IAuthClock.h"
#include "services/accounts/auth/IBackendBuilder.h"

namespace VORN::Auth {

class IBackendBuilder {
public:
    virtual ~IBackendBuilder() = default;
    virtual Shared<IAuthBackend> Build(const Log& logger, Shared<IAuthClock> clock) const = 0;
};

} // namespace VORN::Auth
