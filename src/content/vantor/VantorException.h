#pragma once

#include "core/Exception.h"

namespace VORN::Vantor {

/// Any failure of content delivery but those of the network itself (content/network/NetworkException.h).
struct VantorException : Exception {
    using Exception::Exception;
};

} // namespace VORN::Vantor
