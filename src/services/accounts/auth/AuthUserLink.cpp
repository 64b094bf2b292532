#include "services/accounts/auth/AuthUserLink.h"

#include "core/Format.h"

namespace VORN::Auth {

std::string AuthUserLink::ToString() const {
    return Format("Link(\"{0}\",\"{1}\")", Provider.ID, ID);
}

} // namespace VORN::Auth
