#pragma once

#include "core/Exception.h"

namespace VORN::Auth {

/// Base of every failure of the account library.
struct AuthException : Exception {
    using Exception::Exception;
};

} // namespace VORN::Auth
