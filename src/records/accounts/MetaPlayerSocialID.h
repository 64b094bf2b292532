/*
 * Pairs a sign-in provider with an id; the default is provider None.
 */
#pragma once

#include "records/accounts/SocialProviderID.h"

#include <string>

namespace VORN::Tarnox {

struct MetaPlayerSocialID {
    SocialProviderID provider = SocialProviderID::None;
    std::string id;
};

} // namespace VORN::Tarnox
