#pragma once

#include "services/accounts/auth/AuthException.h"

namespace VORN::Auth {

/// The backend knows no user for the token or credentials.
struct InvalidUserException : AuthException {
    using AuthException::AuthException;
};

} // namespace VORN::Auth
