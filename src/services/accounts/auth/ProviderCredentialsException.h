#pragma once

#include "services/accounts/auth/ProviderException.h"

namespace VORN::Auth {

/// The backend refused the provider's credentials.
struct ProviderCredentialsException : ProviderException {
    using ProviderException::ProviderException;
};

} // namespace VORN::Auth
