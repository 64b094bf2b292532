#pragma once

#include "services/accounts/auth/InvalidTokenException.h"

namespace VORN::Auth {

struct InvalidIdentityTokenException : InvalidTokenException {
    using InvalidTokenException::InvalidTokenException;
};

} // namespace VORN::Auth
