#include "services/accounts/backend/PostMetricsRequest.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(PostMetricsRequest) {
    FIELD(metrics);
}

} // namespace VORN::Tarnox
