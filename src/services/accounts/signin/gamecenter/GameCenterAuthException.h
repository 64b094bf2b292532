/*
 * Gives failures of the Game Center sign-in a type of their own.
 */
#pragma once

#include "core/Exception.h"
#include "foundation/logging/Log.h"

namespace VORN::Auth::GameCenter {

struct GameCenterAuthException : Exception {
    using Exception::Exception;
};

} // namespace VORN::Auth::GameCenter
