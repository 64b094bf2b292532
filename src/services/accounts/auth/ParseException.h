#pragma once

#include "core/Exception.h"
#include "services/accounts/auth/AuthException.h"

namespace VORN::Auth {

struct ParseException : AuthException {
    explicit ParseException(const std::exception_ptr& inner) : AuthException(ExceptionMessage(inner), inner) {}
};

} // namespace VORN::Auth
