#pragma once

#include "services/accounts/auth/AuthException.h"

namespace VORN::Auth {

/// An identity is needed, and none is held or stored.
struct IdentityNotAvailableException : AuthException {
    using AuthException::AuthException;
};

} // namespace VORN::Auth
