/*
 * Gives failures of the Play Games sign-in a type of their own.
 */
#pragma once

#include "core/Exception.h"
#include "foundation/logging/Log.h"

namespace VORN::Auth::GooglePlayGames {

struct GooglePlayAuthException : Exception {
    using Exception::Exception;
};

} // namespace VORN::Auth::GooglePlayGames
