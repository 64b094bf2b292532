/*
 * The player's id and consent; an empty id does not validate.
 */
#pragma once

#include <string>

namespace VORN::UserAttribution {

struct UserData {
    bool Validate() const { return !UserID.empty(); }

    std::string UserID;
    bool GDPRConsentGiven = false;
};

} // namespace VORN::UserAttribution
