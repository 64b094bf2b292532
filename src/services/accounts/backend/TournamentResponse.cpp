/*
 * Maps the group answer to JSON, on top of `BaseResponse`'s fields.
 */
#include "services/accounts/backend/TournamentResponse.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(TournamentResponse, BaseResponse) {
    FIELD(group);
}

} // namespace VORN::Tarnox
