#pragma once

#include "services/accounts/auth/AuthException.h"

namespace VORN::Auth {

/// The backend refused a token.
struct InvalidTokenException : AuthException {
    using AuthException::AuthException;
};

} // namespace VORN::Auth
