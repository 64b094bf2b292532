/*
 * Registers the metrics map as the request's reflected field.
 */
#include "services/accounts/backend/PostMetricsRequest.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(PostMetricsRequest) {
    FIELD(metrics);
}

} // namespace VORN::Tarnox
