#include "content/gamedata/GameDataManager.h"
#include "core/Format.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "game_support/AlwaysOnline.h"
#include "game_support/GameTest.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/challenges/ChallengeManager.h"
#include "records/AppCore.h"
#include "records/ads/AdPlacementsModel.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/Milestone.h"
#include "records/challenges/RewardTierData.h"
#include "records/run/RunConfigurationData.h"
#include "records/time/AppTime.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/CharacterStumble.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/flow/machine/CombinedStateMachine.h"
#include "runner/flow/machine/RunStateSystem.h"
#include "runner/powers/revive/ActiveMultipleReviveBonus.h"
#include "runner/powers/revive/ActiveSingleReviveBonus.h"
#include "runner/powers/revive/BaseActiveReviveBonus.h"
#include "runner/powers/revive/ChallengeReviveHeaderWidget.h"
#include "runner/powers/revive/ReviveSystem.h"
#include "runner/powers/revive/RunReviveSingleAwardScreen.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunVariableMilestoneProvider.h"
#include "services/analytics/AnalyticsManager.h"

namespace VORN::Tarnox {
namespace {

class Revives : public GameTest {
protected:
    Revives() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view\nseed 5");
        AlwaysOnline::Install(); // Ads are offered only while online.
        // The channels that the revive system raises by bonus id, as its asset maps them.
        for (const auto& [id, channel] :
             std::initializer_list<std::pair<std::string, std::string>>{{"hoverboard", "ActivateHoverboard"},
                                                                        {"magnet", "MagnetPickedUp"},
                                                                        {"jetpack", "JetpackPickedUp"},
                                                                        {"doubleScore", "Score2XPickedUp"},
                                                                        {"superSneakers", "SneakersPickedUp"}})
            Assets::Load<EventChannel>(channel)->AddListener(this, [this, id] { Granted.push_back(id); });
    }

    static ReviveSystem& Revive() { return *SystemProvider::Instance()->GetSystem<ReviveSystem>(); }
    static ReviveCostsData& Costs() { return *GameDataManager::Instance().RunConfiguration()->ReviveCosts; }
    static CombinedStateMachineState State() {
        return SystemProvider::Instance()->GetSystem<RunStateSystem>()->CurrentState();
    }

    void Die(std::string_view view) {
        SystemProvider::Instance()->GetSystem<MainCharacterSystem>()->MainCharacter()->Stumble()->Kill({});
        Play("wait-view " + std::string(view));
        Granted.clear();
    }

    /// The ids of the bonus on offer now.
    static std::vector<std::string> Offered() {
        std::vector<std::string> ids;
        if (const auto single = Revive().ActiveBonus().As<ActiveSingleReviveBonus>(); single && single->BonusData)
            ids.push_back(single->ReviveBonus());
        if (const auto multiple = Revive().ActiveBonus().As<ActiveMultipleReviveBonus>())
            for (const auto& item : multiple->BonusDatas)
                ids.push_back(item->ID);
        return ids;
    }

    std::vector<std::string> Granted; ///< Bonus powers given since the last death, in order.
};

TEST_F(Revives, AnAdReviveCountsDownFromFiveAndGrantsItsBonus) {
    Play("tap PlayButton\nwait-state Playing\nframes 30");
    Die("ui_run_revive_view");
    const std::vector<std::string> offered = Offered();
    ASSERT_EQ(offered.size(), 1u);

    Play("wait 0.5\ntap AdButton\nwait 5.5\ntap FinishAd\nwait-state ReviveCountdown");
    int frames = 0;
    for (; State() == CombinedStateMachineState::ReviveCountdown && frames < 600; ++frames)
        Game->Frames(1);
    EXPECT_NEAR(frames / static_cast<double>(Driver::FramesPerSecond), 2.86, 0.1);
    Play("wait-state Playing");
    EXPECT_EQ(Granted, offered);
}

// A request can fail before any ad starts; the run has then not left its death, and a watched ad must still revive.
TEST_F(Revives, AFailedRequestLeavesTheNextAdAbleToRevive) {
    Play("tap PlayButton\nwait-state Playing\nframes 30");
    Die("ui_run_revive_view");
    const std::vector<std::string> offered = Offered();
    const auto screen = Scene::FindComponent<RunReviveSingleAwardScreen>();
    screen->GetComponentInChildren<AdsButtonWidget>()->OnAdRequestFailure.Raise();
    Play("frames 2\nexpect run_state = Dead\nexpect view = ui_run_revive_view");

    Play("tap AdButton\nwait 5.5\ntap FinishAd\nwait-state Playing");
    EXPECT_EQ(Granted, offered);
}

TEST_F(Revives, OfSeveralRewardsOnlyThoseUnlockedByAdsAreGranted) {
    Costs().ReviveWithMultipleAdsEnabled = true;
    Play("tap PlayButton\nwait-state Playing\nframes 30");

    // The first death of the day draws from the three main tables; closing after one ad grants the first alone.
    Die("ui_run_revive_multiple_view");
    const std::vector<std::string> offered = Offered();
    ASSERT_EQ(offered.size(), 3u);
    Play("wait 0.5\ntap AdButton\nwait 5.5\ntap FinishAd\nwait 1\nexpect run_state = ReviveAd\ntap RunOn\nwait-state "
         "Playing");
    EXPECT_EQ(Granted, std::vector{offered[0]});
    EXPECT_EQ(Profile().AdPlacement->GetMultipleReviveCount(AppCore::Time().ClientTime()), 1);

    // Past the main cap the secondary table gives one, and its ad revives at once.
    Play("frames 30");
    Die("ui_run_revive_multiple_view");
    const std::vector<std::string> second = Offered();
    ASSERT_EQ(second.size(), 1u);
    Play("wait 0.5\ntap AdButton\nwait 5.5\ntap FinishAd\nwait-state Playing");
    EXPECT_EQ(Granted, second);
}

// The ad button's events number each video of one revive offer by the bonus items unlocked before it.
TEST_F(Revives, EachVideoOfAMultipleOfferIsNumberedInTheAdEvents) {
    Costs().ReviveWithMultipleAdsEnabled = true;
    std::vector<std::string> sent;
    AppManagers::Analytics().OnEvent.Add(this, [&sent](const AnalyticsDataEvent& event) {
        for (const auto& [key, value] : event.GetParameters())
            if (event.Name.starts_with("rewarded_ad_") && key == "placement")
                sent.push_back(event.Name + " " + std::get<std::string>(value));
    });
    Play("tap PlayButton\nwait-state Playing\nframes 30");
    Die("ui_run_revive_multiple_view");
    ASSERT_EQ(Offered().size(), 3u);
    Play("wait 0.5\ntap AdButton\nwait 5.5\ntap FinishAd\nwait 1\ntap AdButton\nwait 5.5\ntap FinishAd\nwait 1");
    EXPECT_THAT(sent,
                testing::ElementsAre("rewarded_ad_clicked reviveWithAds_1", "rewarded_ad_served reviveWithAds_1",
                                     "rewarded_ad_clicked reviveWithAds_2", "rewarded_ad_served reviveWithAds_2"));
}

// The revive's event numbers the bonus that the choice was for; an offer of several with nothing in it has none.
TEST_F(Revives, AnEmptyOfferOfSeveralBonusesNumbersNoneInItsEvent) {
    Costs().ReviveWithMultipleAdsEnabled = true;
    Costs().ReviveWithMultipleAdsPerRunCapMain = Costs().ReviveWithBonusPerRunCap = 0;
    std::vector<std::string> numbers;
    AppManagers::Analytics().OnEvent.Add(this, [&numbers](const AnalyticsDataEvent& event) {
        for (const auto& [key, value] : event.GetParameters())
            if (event.Name == "revive_offered" && key == "bonus_number")
                numbers.push_back(std::visit([](const auto& held) { return fmt::format("{}", held); }, value));
    });
    Play("tap PlayButton\nwait-state Playing\nframes 30");
    Die("ui_run_revive_multiple_view");
    ASSERT_THAT(Offered(), testing::IsEmpty());
    Play("wait 0.6\nback\nframes 5\nexpect run_state = MainMenu");
    EXPECT_THAT(numbers, testing::ElementsAre("0"));
}

// The player may still be swiping as the offer opens; only a later back or tap beside the panel declines it.
TEST_F(Revives, ABackTooSoonIsIgnoredAndALaterOneEndsTheRun) {
    Play("tap PlayButton\nwait-state Playing\nframes 30");
    Die("ui_run_revive_view");
    Play("frames 5\nback\nframes 5\nexpect run_state = Dead\nexpect view = ui_run_revive_view");
    Play("wait 0.6\nback\nframes 5\nexpect run_state = MainMenu");
    EXPECT_FALSE(Revive().HasRevived);
}

// The panel is laid out once, as it opens: the bonus that pops in later has its place from the start, so the buttons
// do not move under the player's finger.
TEST_F(Revives, TheButtonsStayWhereTheyFirstShowWhileTheBonusPopsIn) {
    Play("tap PlayButton\nwait-state Playing\nframes 30");
    Die("ui_run_revive_view");
    ASSERT_EQ(Offered().size(), 1u);
    const auto rectOf = [this](std::string_view name) {
        const std::string tree = Game->Tree();
        const std::size_t at = tree.find("\"" + std::string(name) + "\"");
        return at == tree.npos ? std::string() : tree.substr(at, tree.find(']', at) - at);
    };
    Play("frames 1");
    const std::string keys = rectOf("KeysButton"), ad = rectOf("AdButton");
    ASSERT_FALSE(keys.empty());
    Play("wait 1.5");
    ASSERT_FALSE(rectOf("BonusName").empty()) << "the bonus has popped in";
    EXPECT_EQ(rectOf("KeysButton"), keys);
    EXPECT_EQ(rectOf("AdButton"), ad);
}

// The hint is chosen as the offer is made, from the milestones that the run built at its start; the screen opens on it.
TEST_F(Revives, TheNextMilestoneTakesTheHeadlinesPlace) {
    Play("tap PlayButton\nwait-state Playing\nframes 30");
    const Shared<MilestoneProvider> next = AppManagers::CoreRunner().GetNextMilestone();
    ASSERT_TRUE(next); // the returning player's daily challenge, nearer than any default leaderboard score
    Die("ui_run_revive_view");
    ASSERT_TRUE(Revive().HasMilestoneHint());
    EXPECT_EQ(Revive().CurrentMilestoneProvider->data, next->data);
    const std::string tree = Game->Tree();
    EXPECT_THAT(tree, testing::HasSubstr("for the next reward of Daily Challenge!"));
    EXPECT_THAT(tree, testing::HasSubstr("So close!"));
    EXPECT_THAT(tree, testing::Not(testing::HasSubstr("\"Headline\"")));
}

// The default challenge counts in every run: the revive names no challenge for it, even when it is played on purpose.
TEST_F(Revives, TheDefaultChallengeIsNotNamedOnTheReviveScreen) {
    const auto daily = AppManagers::Challenges().GetChallenge("dailyChallenge");
    ASSERT_TRUE(daily && daily->Default);
    AppManagers::Challenges().SetCurrentChallenge(daily);
    Play("tap PlayButton\nwait-state Playing\nframes 30");
    Die("ui_run_revive_view");
    const auto header = Scene::FindComponent<ChallengeReviveHeaderWidget>(true);
    ASSERT_TRUE(header);
    EXPECT_FALSE(header->Owner().ActiveSelf());
}

TEST_F(Revives, ARivalsMilestoneShowsTheRivalsPictureInPlaceOfTheIcon) {
    // A player who has reached every tier of today's challenges, whose runs put their score milestones first.
    for (const Shared<ChallengeInstanceData>& challenge : AppManagers::Challenges().GetAllChallenges()) {
        for (const Shared<RewardTierData>& tier : challenge->GetCurrentRewards())
            tier->State = RewardState::Claimed;
        if (challenge->EliteChallenge)
            challenge->EliteChallenge->Unlocked = true;
    }
    // Without friends the leaderboard is the game data's: the nearest score ahead is the run's next milestone.
    Play("tap PlayButton\nwait-state Playing\nframes 30");
    Die("ui_run_revive_view");
    ASSERT_TRUE(Revive().HasMilestoneHint());
    EXPECT_EQ(Revive().CurrentMilestoneProvider->data->MilestoneType, MilestoneType::Leaderboard);
    Play("frames 2");
    const std::string tree = Game->Tree();
    EXPECT_THAT(tree, testing::HasSubstr("\"Rival\""));
    EXPECT_THAT(tree, testing::HasSubstr("\"Me\""));
    EXPECT_THAT(tree, testing::Not(testing::HasSubstr("\"HintIcon\"")));
}

TEST_F(Revives, KeyCostsGrowAsTheGameDataSays) {
    struct Case {
        const char* name;
        std::function<void(ReviveCostsData&)> tune;
        float runTime;
        std::vector<char> revives; ///< 'k' by keys, 'a' by ad.
        std::vector<int> costs;    ///< Before each revive, and after the last.
    };
    const Case cases[] = {
        {"doubles", [](ReviveCostsData&) {}, 40, {'k', 'k', 'k'}, {1, 2, 4, 8}},
        {"a short run starts cheaper, and grows from there",
         [](ReviveCostsData& costs) {
             costs.BaseKeyCost = 3;
             costs.ShortRunTimeSec = 30;
             costs.ShortRunBaseKeyCost = 1;
         },
         20,
         {'k', 'k'},
         {1, 2, 4}},
        {"a long run pays the base",
         [](ReviveCostsData& costs) { costs.BaseKeyCost = 3, costs.ShortRunTimeSec = 30; },
         40,
         {'k'},
         {3, 6}},
        {"additive",
         [](ReviveCostsData& costs) {
             costs.BaseKeyCost = 2;
             costs.KeyCostGrowthModel = GrowthModel::Additive;
             costs.KeyCostInflation = 3;
         },
         40,
         {'k', 'k'},
         {2, 5, 8}},
        {"ads leave it", [](ReviveCostsData&) {}, 40, {'a', 'a', 'k'}, {1, 1, 1, 2}},
        {"ads raise it when asked",
         [](ReviveCostsData& costs) { costs.IncreaseKeyCostWhenAdReviving = true; },
         40,
         {'a', 'k'},
         {1, 2, 4}},
    };
    const ReviveCostsData shipped = Costs();
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        Costs() = shipped;
        entry.tune(Costs());
        Revive().Reset();
        std::vector<int> costs;
        for (const char how : entry.revives) {
            costs.push_back(Revive().GetReviveCost(entry.runTime));
            how == 'k' ? Revive().OnRevivedWithCurrency() : Revive().OnRevivedWithAd();
        }
        costs.push_back(Revive().GetReviveCost(entry.runTime));
        EXPECT_EQ(costs, entry.costs);
    }
}

TEST_F(Revives, BonusesComeFromTheirTablesWithoutDoubles) {
    RunConfigurationData& configuration = *GameDataManager::Instance().RunConfiguration();
    Revive().Reset();
    const auto drawn = [] {
        Revive().CreateActiveBonus();
        Revive().OnRevivedWithAd();
        return Offered();
    };

    // One bonus: the first ad revive of a run from the initial table, the next two from the subsequent one, then none.
    configuration.ReviveWithSingleBonusData->InitialBonusTable = "revive_bonus_fallback";
    configuration.ReviveWithSingleBonusData->SubsequentBonusTable = "revive_multiple_first";
    EXPECT_EQ(drawn(), std::vector<std::string>{"doubleScore"});
    for (int revive = 2; revive <= 3; ++revive)
        EXPECT_THAT(drawn(), testing::ElementsAre(testing::AnyOf("hoverboard", "magnet")));
    EXPECT_TRUE(drawn().empty());

    // Several: a table that can only repeat an earlier reward gives way to the fallback.
    Costs().ReviveWithMultipleAdsEnabled = true;
    Revive().Reset();
    ReviveWithMultipleBonusData& multiple = *configuration.ReviveWithMultipleBonusData;
    multiple.MainBonusTables = {"revive_bonus_fallback", "revive_bonus_fallback"};
    multiple.FallbackBonusTable = "revive_multiple_first";
    EXPECT_THAT(drawn(), testing::ElementsAre("doubleScore", testing::AnyOf("hoverboard", "magnet")));

    const std::vector<std::string> ids{"magnet", "jetpack"};
    EXPECT_TRUE(multiple.IsIllegalCombination(ids, "hoverboard"));
    EXPECT_FALSE(multiple.IsIllegalCombination(ids, "doubleScore"));
    EXPECT_FALSE(ReviveWithMultipleBonusData().IsIllegalCombination(ids, "hoverboard"));
}

// The bonus records are optional, and a table id may name nothing: a death then offers a bonus without items.
TEST_F(Revives, AMissingRecordOrTableGivesABonusWithoutItems) {
    RunConfigurationData& configuration = *GameDataManager::Instance().RunConfiguration();
    const auto single = configuration.ReviveWithSingleBonusData;
    const auto multiple = configuration.ReviveWithMultipleBonusData;
    struct Case {
        const char* name;
        bool multipleMode;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"no single record", false, [&] { configuration.ReviveWithSingleBonusData = nullptr; }},
        {"unknown single table", false,
         [&] { configuration.ReviveWithSingleBonusData->InitialBonusTable = "nothing"; }},
        {"no multiple record", true, [&] { configuration.ReviveWithMultipleBonusData = nullptr; }},
        {"unknown tables", true,
         [&] {
             configuration.ReviveWithMultipleBonusData->MainBonusTables = {"nothing"};
             configuration.ReviveWithMultipleBonusData->FallbackBonusTable = "nothing either";
         }},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        configuration.ReviveWithSingleBonusData = New<ReviveWithSingleBonusData>(*single);
        configuration.ReviveWithMultipleBonusData = New<ReviveWithMultipleBonusData>(*multiple);
        Costs().ReviveWithMultipleAdsEnabled = entry.multipleMode;
        entry.spoil();
        Revive().Reset();
        const Shared<BaseActiveReviveBonus> bonus = Revive().CreateActiveBonus();
        ASSERT_TRUE(bonus);
        EXPECT_FALSE(bonus->HasBonus());
        EXPECT_EQ(bonus->HasMultipleRewards(), entry.multipleMode);
        Revive().ActivateReviveBonus();
    }
    EXPECT_TRUE(Granted.empty());
}

} // namespace
} // namespace VORN::Tarnox
