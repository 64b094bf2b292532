#pragma once

#include "services/accounts/auth/AuthException.h"

namespace VORN::Auth {

/// A reply without the expected parts, or with an unexpected status.
struct InvalidResponseException : AuthException {
    using AuthException::AuthException;
};

} // namespace VORN::Auth
