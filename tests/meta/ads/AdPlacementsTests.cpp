/*
 * Covers the rules that decide when ads may be shown, and the session totals that are reported
 * about them. The fixture fixes the clock before the game starts, and its tests then move the
 * clock to cross a day boundary or let a waiting time pass. The SessionData tests need no running
 * game: they fill the counters directly or through the watcher and read back the analytics events
 * that Split makes from them.
 */
#include "content/gamedata/GameDataManager.h"
#include "game_support/MetaTest.h"
#include "meta/ads/SessionAdsWatcher.h"
#include "meta/ads/SessionData.h"
#include "meta/ads/SessionManager.h"
#include "meta/ads/controls/InterstitialContinuationAd.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementsDataCollection.h"
#include "records/ads/DailyVideoPlacement.h"
#include "records/profile/IdentityModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/time/AppTime.h"
#include "services/ads/AdManager.h"

namespace VORN::Tarnox {
namespace {

class AdPlacements : public MetaTest {
protected:
    void SetUp() override {
        SetTime("2025-01-06T12:00");
        Start();
        // Resetting after the start gives each test a day with no views counted yet.
        AdPlacementsManager::ResetAdPlacementsCap();
        Ads::AdManager::Instance().Initialize({}, {.UserId = "u", .Age = 30}, false);
    }

    // Bound when the fixture is constructed, which is before SetUp runs.
    AdPlacementsManager& Placements = AppManagers::AdPlacements();
};

TEST_F(AdPlacements, TheDailyCapOutlastsARestartButNotTheDay) {
    const auto freeCoins = Placements.GetAdPlacementData(AdPlacementOptionsId::FreeCoinsID);
    // The cap comes from the game data, so the loop follows it. The placement must still be open
    // before each of the views, the last one included.
    for (int view = 0; view < freeCoins->DailyCap; ++view) {
        EXPECT_FALSE(Placements.IsAdPlacementCapped(freeCoins));
        Placements.NotifyRewardedAdShown(*freeCoins);
    }
    // A second manager stands in for a restart. It was told of no views, so it can report the cap
    // only from state kept outside the manager object.
    const AdPlacementsManager restarted;
    EXPECT_TRUE(restarted.IsAdPlacementCapped(freeCoins));

    SetTime("2025-01-07T00:01");
    // The reset is run again after the clock has passed midnight, and it reaches the existing
    // manager too, because the function is static and the count is shared.
    AdPlacementsManager::ResetAdPlacementsCap();
    EXPECT_FALSE(restarted.IsAdPlacementCapped(freeCoins));
    // An id without data counts as capped, so nothing is offered for it.
    EXPECT_TRUE(restarted.IsAdPlacementCapped("unknown"));
}

TEST_F(AdPlacements, DataWithoutTheDailyVideoOffersNoneAndStillGivesTheOtherVideosRewards) {
    const Shared<AdPlacementsDataCollection> data = GameDataManager::Instance().AdPlacements();
    // Takes the daily video out of the live game data while keeping hold of it, so that it can be
    // put back at the end. The calls in between must cope with a null placement.
    const Shared<DailyVideoPlacement> daily = std::exchange(data->DailyVideoPlacement, nullptr);
    const auto hoverboards = Placements.GetAdPlacementData(AdPlacementOptionsId::NeedHoverBoardsID);
    ASSERT_TRUE(hoverboards && hoverboards->Reward);
    // Only the daily video has prizes that depend on the day's progress; this placement gives its
    // own reward even with the daily data gone.
    EXPECT_EQ(Placements.GetNextVideoReward(*hoverboards), hoverboards->Reward);
    EXPECT_TRUE(Placements.IsRewardedAdCapped(AdPlacementOptionsId::DailyVideoID));
    EXPECT_EQ(AdPlacementsManager::DailyVideoFixedPrizesCount(), 0);
    EXPECT_TRUE(Placements.GetPreloadedDailyVideoRewards().empty());
    EXPECT_EQ(AdPlacementsManager::GetDailyVideoEndRunCap(), 0);
    data->DailyVideoPlacement = daily;
}

TEST_F(AdPlacements, InterstitialsSpareNewPlayersAndKeepTheirDistance) {
    // The run count stays at 50 throughout, so the change from false to true comes from the
    // profile's age alone: none at noon, three hours at 15:00.
    Profile->Stats->TotalRuns = 50;
    Profile->Identity->CreationDate = AppCore::Time().ClientTime();
    EXPECT_FALSE(Placements.ShouldShowInterstitial("ReturnFromRun"));
    SetTime("2025-01-06T15:00");
    EXPECT_TRUE(Placements.ShouldShowInterstitial("ReturnFromRun"));
    EXPECT_FALSE(Placements.ShouldShowInterstitial("Nowhere"));

    // Recorded at 15:00: one minute later is too soon for another, an hour later is not.
    Profile->AdPlacement->InterstitialShownAt(AppCore::Time().ClientTime());
    SetTime("2025-01-06T15:01");
    EXPECT_FALSE(Placements.ShouldShowInterstitial("ReturnFromRun"));
    SetTime("2025-01-06T16:00");
    EXPECT_TRUE(Placements.ShouldShowInterstitial("ReturnFromRun"));
}

TEST_F(AdPlacements, AContinuationEndsOnceWhoeverPreparedItsInterstitial) {
    // The interstitial is prepared here without a callback and not by the continuation, which must
    // still learn that it was closed.
    Placements.PrepareInterstitials({InterstitialLocation::ReturnToMain}, nullptr);
    RunSeconds(1);
    int endings = 0;
    InterstitialContinuationAd continuation([&] { ++endings; });
    continuation.Play("ReturnToMain");
    RunSeconds(1);
    // Starting the ad must not end the continuation; that waits for the closing event raised next.
    EXPECT_EQ(endings, 0);
    Platform::MediationSdk::Current().OnInterstitialClosed.Raise();
    RunSeconds(1);
    EXPECT_EQ(endings, 1);
}

TEST(SessionData, SplitsTwoGroupsOffOnlyWhileMoreThanTwoRemain) {
    SessionData data;
    for (const char* name : {"a", "b", "c", "d"})
        data.RewardedVideoPlacements[name] = {.Placement = name, .Requested = 2};
    std::vector<std::string> values;
    // While more than two groups remain, two share an event; after that each gets its own. Four
    // groups therefore give a and b together, then c, then d.
    for (const AnalyticsDataEvent& event : data.Split())
        values.push_back(std::get<std::string>(event.GetParameters().front().Value));
    EXPECT_THAT(values, testing::ElementsAre(R"([{"p":"a","r":2},{"p":"b","r":2}])", R"([{"p":"c","r":2}])",
                                             R"([{"p":"d","r":2}])"));
}

TEST(SessionData, CountsByPlacementAndAveragesTheLoadingTimes) {
    SessionAdsWatcher watcher;
    SessionData& data = watcher.Data;
    EXPECT_EQ(data.GetAverageLoadingTime(), 0);
    data.AddRewardedAdRequested("revive");
    data.AddRewardedAdRequested("revive");
    data.AddRewardedAdVisualized("revive");
    data.AddRewardedAdRequested("");
    // Of these units only the rewarded video and the interstitial reach the totals. The request
    // above and the interstitial below with an empty placement are dropped as well.
    for (const char* unit : {"rewarded_video", "interstitial", "banner", ""})
        watcher.OnAdImpression({{.AdUnit = unit, .Placement = "revive"}});
    watcher.OnAdImpression({{.AdUnit = "interstitial", .Placement = ""}});
    data.AddRewardedAdLoadingTime(10);
    data.AddRewardedAdLoadingTime(15);
    // 10 and 15 average 12.5, which is cut to 12. With no times recorded the result was 0, not a
    // division by zero.
    EXPECT_EQ(data.GetAverageLoadingTime(), 12);

    const std::vector<AnalyticsDataEvent> events = data.Split();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "ad_totals");
    std::vector<std::string> values;
    for (const auto& parameter : events[0].GetParameters())
        if (parameter.Name != "event_id")
            values.push_back(parameter.Name + "=" + std::get<std::string>(parameter.Value));
    EXPECT_THAT(values, testing::ElementsAre(R"(rewarded_video=[{"p":"revive","i":1,"r":2,"c":1}])",
                                             R"(interstitial=[{"p":"revive","i":1}])"));

    // Clean empties the counters but keeps the loading times, so the average goes on over both of
    // them.
    watcher.Clean();
    EXPECT_FALSE(data.HasData());
    EXPECT_EQ(data.RewardedAdLoadingTime.size(), 2u);
}

} // namespace
} // namespace VORN::Tarnox
