/*
 * Adds the friends list and its total to BaseResponse's reflected fields.
 */
#include "services/accounts/backend/GetFriendsResponse.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(GetFriendsResponse, BaseResponse) {
    FIELD(friends);
    FIELD(total);
}

} // namespace VORN::Tarnox
