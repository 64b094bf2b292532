/*
 * Keeps the run statistics and the sent flag in step when they are reset or the player revives.
 */
#include "services/analytics/AnalyticsHelper.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

void AnalyticsHelper::Reset() {
    Stats.Reset();
    HasSentRunFinishedEvent = false;
}

void AnalyticsHelper::HandleRevive(ReviveChoiceType type) {
    // The comparison adds 1 or 0; types other than Key and Ad change neither total.
    Stats.TotalKeyRevives += type == ReviveChoiceType::Key;
    Stats.TotalAdRevives += type == ReviveChoiceType::Ad;
    Stats.StartNewRun();
    HasSentRunFinishedEvent = false;
}

VORN_ENUM(ReviveChoiceType, None, Key, Ad, Ad_With_Bonus, Multiple_Ad_With_Bonus);
VORN_REFLECT(AnalyticsHelper, DataAsset) {}

} // namespace VORN::Tarnox
