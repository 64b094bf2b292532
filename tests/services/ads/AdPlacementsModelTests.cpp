/*
 * Checks when the ad counters run out: revives after a day, daily views at `Reset`, session views
 * at a reset of their own.
 */
#include "records/ads/AdPlacementsModel.h"
#include "records/ads/InterstitialViews.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

TEST(AdPlacementsModel, CountsMultipleRevivesForADayFromTheFirst) {
    AdPlacementsModel model;
    model.UseMultipleRevive();
    model.UseMultipleRevive();
    const DateTime start = model.MultipleReviveTimestamp;
    // The day is half open: both revives still count after 23 hours and neither does at exactly
    // 24.
    EXPECT_EQ(model.GetMultipleReviveCount(start.AddHours(23)), 2);
    EXPECT_EQ(model.GetMultipleReviveCount(start.AddHours(24)), 0);
}

TEST(AdPlacementsModel, ANewDayAndANewSessionEachClearTheirOwnCounts) {
    AdPlacementsModel model;
    model.UpdateVisualizations("freeCoins");
    // One showing raises the daily and the session count together; `Reset` must clear just the
    // first.
    model.InterstitialShownAt(DateTime(2025, 1, 5));

    model.Reset();
    EXPECT_EQ(model.AdPlacementsDailyViews.GetAdsShown("freeCoins"), 0);
    EXPECT_EQ(model.InterstitialViews.DailyShowCount, 0);
    EXPECT_EQ(model.InterstitialViews.SessionShowCount, 1);

    model.ResetSessionShowCount();
    EXPECT_EQ(model.InterstitialViews.SessionShowCount, 0);
}

} // namespace
} // namespace VORN::Tarnox
