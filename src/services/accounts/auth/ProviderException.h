#pragma once

#include "services/accounts/auth/AuthException.h"
#include "services/accounts/auth/AuthProvider.h"

namespace VORN::Auth {

struct ProviderException : AuthException {
    ProviderException(AuthProvider provider, std::string message)
        : AuthException(std::move(message)), Provider(std::move(provider)) {}

    AuthProvider Provider;
};

} // namespace VORN::Auth
