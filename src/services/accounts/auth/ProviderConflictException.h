#pragma once

#include "services/accounts/auth/ProviderException.h"

namespace VORN::Auth {

/// The provider's account belongs to another user.
struct ProviderConflictException : ProviderException {
    using ProviderException::ProviderException;
};

} // namespace VORN::Auth
