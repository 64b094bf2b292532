#pragma once

#include "core/Exception.h"

namespace VORN {

struct InvalidDataException : Exception {
    using Exception::Exception;
};

} // namespace VORN
