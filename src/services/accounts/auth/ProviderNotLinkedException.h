#pragma once

#include "services/accounts/auth/ProviderException.h"

namespace VORN::Auth {

/// There is no such link to remove.
struct ProviderNotLinkedException : ProviderException {
    using ProviderException::ProviderException;
};

} // namespace VORN::Auth
