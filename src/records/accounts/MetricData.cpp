/*
 * Registers the Metric names and MetricData's two fields for reflection.
 */
#include "records/accounts/MetricData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_ENUM(Metric, Highscore, NumOfRuns);

VORN_REFLECT(MetricData) {
    FIELD(id);
    FIELD(value);
}

} // namespace VORN::Tarnox
