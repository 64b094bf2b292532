#pragma once

#include "content/network/NetworkException.h"

namespace VORN::Network {

/// The request did not end in time, or was cancelled.
struct TimeoutException : NetworkException {
    using NetworkException::NetworkException;
};

} // namespace VORN::Network
