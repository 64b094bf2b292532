#pragma once

#include "content/network/NetworkException.h"

namespace VORN::Network {

/// The host could not be reached.
struct OfflineException : NetworkException {
    using NetworkException::NetworkException;
};

} // namespace VORN::Network
