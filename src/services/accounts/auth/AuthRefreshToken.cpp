#include "services/accounts/auth/AuthRefreshToken.h"

#include "core/Format.h"
#include "services/accounts/auth/AuthTokenParts.h"

namespace VORN::Auth {
using namespace AuthTokenParts;

std::string AuthRefreshToken::ToString() const {
    return IsValid() ? Format("Refresh(\"{0}\")", Abbreviate(Token)) : "Refresh(invalid)";
}

} // namespace VORN::Auth
