#pragma once

#include "core/Exception.h"
#include "platform/HttpClient.h"

namespace VORN::Network {

struct NetworkException : Exception {
    using Exception::Exception;
};

} // namespace VORN::Network
