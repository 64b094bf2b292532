#include "services/accounts/auth/AuthStoredIdentity.h"

#include "core/Format.h"

namespace VORN::Auth {

std::string AuthStoredIdentity::ToString() const {
    return IsValid() ? Format("Stored({0},{1})", User, RefreshToken) : "Stored(invalid)";
}

} // namespace VORN::Auth
