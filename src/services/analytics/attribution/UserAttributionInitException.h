/*
 * Lets callers catch a failed start of attribution apart from other errors.
 */
#pragma once

#include "core/Exception.h"
#include "foundation/logging/Log.h"

namespace VORN::UserAttribution {

struct UserAttributionInitException : Exception {
    using Exception::Exception;
};

} // namespace VORN::UserAttribution
