#pragma once

#include "core/Exception.h"
#include "foundation/logging/Log.h"

namespace VORN::Auth::Facebook {

/// The service could not be reached.
struct NetworkErrorException : Exception {
    using Exception::Exception;
};

} // namespace VORN::Auth::Facebook
