#pragma once

#include "core/Exception.h"
#include "services/accounts/auth/AuthRecords.h"

namespace VORN::Auth {

/// Base of every failure of the account library.
struct AuthException : Exception {
    using Exception::Exception;
};
/// An identity is needed, and none is held or stored.
struct IdentityNotAvailableException : AuthException {
    using AuthException::AuthException;
};
/// Loading, registering or logging in while an identity is held.
struct IdentityAlreadyLoadedException : AuthException {
    using AuthException::AuthException;
};
/// The backend knows no user for the token or credentials.
struct InvalidUserException : AuthException {
    using AuthException::AuthException;
};
/// A reply without the expected parts, or with an unexpected status.
struct InvalidResponseException : AuthException {
    using AuthException::AuthException;
};
struct ParseException : AuthException {
    explicit ParseException(const std::exception_ptr& inner) : AuthException(ExceptionMessage(inner), inner) {}
};

/// The backend refused a token.
struct InvalidTokenException : AuthException {
    using AuthException::AuthException;
};
struct InvalidIdentityTokenException : InvalidTokenException {
    using InvalidTokenException::InvalidTokenException;
};
struct InvalidRefreshTokenException : InvalidTokenException {
    using InvalidTokenException::InvalidTokenException;
};

struct ProviderException : AuthException {
    ProviderException(AuthProvider provider, std::string message)
        : AuthException(std::move(message)), Provider(std::move(provider)) {}

    AuthProvider Provider;
};
/// The backend refused the provider's credentials.
struct ProviderCredentialsException : ProviderException {
    using ProviderException::ProviderException;
};
/// This user has a link to the provider already.
struct ProviderAlreadyLinkedException : ProviderException {
    using ProviderException::ProviderException;
};
/// The provider's account belongs to another user.
struct ProviderConflictException : ProviderException {
    using ProviderException::ProviderException;
};
/// There is no such link to remove.
struct ProviderNotLinkedException : ProviderException {
    using ProviderException::ProviderException;
};

} // namespace VORN::Auth
