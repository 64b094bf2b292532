/*
 * Adds the metrics list to the reflected fields of BaseResponse.
 */
#include "services/accounts/backend/GetFriendMetricsResponse.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(GetFriendMetricsResponse, BaseResponse) {
    FIELD(metrics);
}

} // namespace VORN::Tarnox
