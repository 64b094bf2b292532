#pragma once

#include "services/accounts/auth/ProviderException.h"

namespace VORN::Auth {

/// This user has a link to the provider already.
struct ProviderAlreadyLinkedException : ProviderException {
    using ProviderException::ProviderException;
};

} // namespace VORN::Auth
