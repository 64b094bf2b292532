#pragma once

#include "services/accounts/auth/AuthException.h"

namespace VORN::Auth {

/// Loading, registering or logging in while an identity is held.
struct IdentityAlreadyLoadedException : AuthException {
    using AuthException::AuthException;
};

} // namespace VORN::Auth
