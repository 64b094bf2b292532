#pragma once

#include "services/accounts/auth/InvalidTokenException.h"

namespace VORN::Auth {

struct InvalidRefreshTokenException : InvalidTokenException {
    using InvalidTokenException::InvalidTokenException;
};

} // namespace VORN::Auth
