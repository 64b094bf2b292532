#pragma once

#include "core/Exception.h"

namespace VORN {

struct InvalidOverrideException : Exception {
    using Exception::Exception;
};

} // namespace VORN
