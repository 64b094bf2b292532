#include "services/accounts/backend/GetFriendMetricsResponse.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(GetFriendMetricsResponse, BaseResponse) {
    FIELD(metrics);
}

} // namespace VORN::Tarnox
