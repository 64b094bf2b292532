/*
 * Renders an identity token for logs, with its text abbreviated and its expiry shown, or as
 * invalid when the text is empty.
 */
#include "services/accounts/auth/AuthIdentityToken.h"

#include "core/Format.h"
#include "services/accounts/auth/AuthTokenParts.h"

namespace VORN::Auth {

using namespace AuthTokenParts;

std::string AuthIdentityToken::ToString() const {
    return IsValid() ? Format("Identity(\"{0}\", {1})", Abbreviate(Token), ExpiresAt) : "Identity(invalid)";
}

} // namespace VORN::Auth
