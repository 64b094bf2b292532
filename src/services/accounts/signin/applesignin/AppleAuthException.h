/*
 * Gives failures of the Apple sign-in a type of their own.
 */
#pragma once

#include "core/Exception.h"
#include "foundation/logging/Log.h"

namespace VORN::Auth::AppleSignIn {

struct AppleAuthException : Exception {
    using Exception::Exception;
};

} // namespace VORN::Auth::AppleSignIn
