#include "records/accounts/FriendMetrics.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_ENUM(Metric, Highscore, NumOfRuns);

VORN_REFLECT(MetricData) {
    FIELD(id);
    FIELD(value);
}

VORN_REFLECT(FriendMetrics) {
    FIELD(uid);
    FIELD(entries);
}

} // namespace VORN::Tarnox
