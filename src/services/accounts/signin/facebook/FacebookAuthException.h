/*
 * Gives failures of the Facebook sign-in a type of their own.
 */
#pragma once

#include "core/Exception.h"
#include "foundation/logging/Log.h"

namespace VORN::Auth::Facebook {

struct FacebookAuthException : Exception {
    using Exception::Exception;
};

} // namespace VORN::Auth::Facebook
