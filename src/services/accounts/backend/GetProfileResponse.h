/*
 * Holds one stored profile as text, with its hash, update time and version.
 */
#pragma once

#include "services/accounts/backend/RestResponse.h"

namespace VORN::Tarnox {

struct GetProfileResponse : RestResponse {
    DateTime Updated;
    std::string Hash;
    std::string Profile;
    int Version = 1;
};

} // namespace VORN::Tarnox
