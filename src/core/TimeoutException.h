/*
 * Defines an exception type that handlers can catch apart from other Exceptions.
 */
#pragma once

#include "core/Exception.h"

namespace VORN {

struct TimeoutException : Exception {
    using Exception::Exception;
};

} // namespace VORN
