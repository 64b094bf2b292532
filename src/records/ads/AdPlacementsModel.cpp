/*
 * Keeps the player's ad counters for the day, the session and the 24-hour revive window. Changes
 * are followed by NotifyChanges, so a new mutator must call it too.
 */
#include "records/ads/AdPlacementsModel.h"

#include "core/Reflect.h"
#include "records/AppCore.h"
#include "records/time/AppTime.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

void AdPlacementsModel::UpdateVisualizations(std::string_view adPlacementId) {
    AdPlacementsDailyViews.AddVisualization(adPlacementId, AppCore::Time().ClientTime());
    NotifyChanges();
}

// The interstitial session count and the revive window survive this, since neither follows the
// calendar day. Clearing the seed to 0 lets TrySetDailyVideoSeed choose a new one.
void AdPlacementsModel::Reset() {
    AdPlacementsDailyViews.Reset(AppCore::Time().ClientTime());
    InterstitialViews.Reset();
    TotalDailyCount = 0;
    DailyVideoRewardIndex = 0;
    DailyVideoRewardsSeed = 0;
    NotifyChanges();
}

// The two counts part when the index is reset: three videos make both 3, then
// ResetDailyVideoRewardIndex leaves 0 and 3.
void AdPlacementsModel::DailyVideoWatched() {
    ++DailyVideoRewardIndex;
    ++TotalDailyCount;
    NotifyChanges();
}

void AdPlacementsModel::ResetDailyVideoRewardIndex() {
    DailyVideoRewardIndex = 0;
    NotifyChanges();
}

// The cast drops the high bits: 4294967301 becomes 5. Later calls keep a nonzero seed, so the
// day's rewards stay the same.
void AdPlacementsModel::TrySetDailyVideoSeed(int64_t clientTime) {
    if (DailyVideoRewardsSeed != 0)
        return;
    DailyVideoRewardsSeed = static_cast<uint32_t>(clientTime);
    NotifyChanges();
}

void AdPlacementsModel::InterstitialShownAt(DateTime nowTime) {
    InterstitialViews.ShowNow(nowTime);
    NotifyChanges();
}

void AdPlacementsModel::ResetSessionShowCount() {
    if (std::exchange(InterstitialViews.SessionShowCount, 0) != 0)
        NotifyChanges();
}

// Reading can also write: a window opened at 10:00 still counts at 09:59 next day, but at 10:00
// the count becomes 0 and a new window opens. A clock set back keeps the old count.
int AdPlacementsModel::GetMultipleReviveCount(DateTime nowTime) {
    if (MultipleReviveTimestamp == DateTime::MinValue())
        return 0;
    if (nowTime - MultipleReviveTimestamp >= TimeSpan::FromDays(1)) {
        MultipleReviveTimestamp = nowTime;
        MultipleReviveCount = 0;
        NotifyChanges();
    }
    return MultipleReviveCount;
}

// This checks only whether a window exists, not its age. GetMultipleReviveCount does the expiry,
// so call it first.
void AdPlacementsModel::UseMultipleRevive() {
    if (MultipleReviveTimestamp == DateTime::MinValue()) {
        MultipleReviveTimestamp = AppCore::Time().ClientTime();
        MultipleReviveCount = 0;
    }
    ++MultipleReviveCount;
    NotifyChanges();
}

VORN_REFLECT(AdPlacementsModel, ModelBase) {
    FIELD(DailyVideoRewardIndex, SerializedAs("dailyVideoRewardIndex"));
    FIELD(DailyVideoRewardsSeed, SerializedAs("dailyVideoRewardsSeed"));
    FIELD(AdPlacementsDailyViews, SerializedAs("adPlacementsDailyCap"));
    FIELD(InterstitialViews, SerializedAs("interstitialViews"));
    FIELD(TotalDailyCount, SerializedAs("totalDailyCount"));
    FIELD(MultipleReviveTimestamp, SerializedAs("multipleReviveTimestamp"));
    FIELD(MultipleReviveCount, SerializedAs("multipleReviveCount"));
}

} // namespace VORN::Tarnox
