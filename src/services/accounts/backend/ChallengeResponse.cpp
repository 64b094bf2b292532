#include "services/accounts/backend/ChallengeResponse.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(ChallengeResponse, BaseResponse) {
    FIELD(Group, SerializedAs("group"));
}

} // namespace VORN::Tarnox
