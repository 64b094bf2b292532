#include "services/accounts/backend/ChallengeResponse.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ChallengeResponse, BaseResponse) {
    FIELD(Group, SerializedAs("group"));
}

} // namespace VORN::Tarnox
