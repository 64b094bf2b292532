/*
 * Copies a friend's highscore and run count out of the backend's metrics; a figure without an
 * entry becomes 0 and replaces the earlier number.
 */
#include "records/accounts/FriendMetaPlayer.h"

#include "core/Reflect.h"
#include "records/accounts/FriendMetrics.h"
#include "records/accounts/MetricData.h"

namespace VORN::Tarnox {

void FriendMetaPlayer::SetMetrics(const FriendMetrics& metrics) {
    Highscore = metrics.TryGetMetric(Metric::Highscore);
    Runs = static_cast<int>(metrics.TryGetMetric(Metric::NumOfRuns));
}

VORN_REFLECT(FriendMetaPlayer, LeaderboardMetaPlayer) {}

} // namespace VORN::Tarnox
