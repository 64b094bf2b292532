/*
 * Gives failures of the Amazon sign-in a type of their own.
 */
#pragma once

#include "core/Exception.h"
#include "foundation/logging/Log.h"

namespace VORN::Auth::Amazon {

struct AuthenticationException : Exception {
    using Exception::Exception;
};

} // namespace VORN::Auth::Amazon
