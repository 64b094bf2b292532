/*
 * Checks which analytics events the game sends, by turning every event into one line of text and
 * matching parts of that line. Most tests launch a real game, raise a manager's signal by hand or
 * play a short run, and then ask the fixture for the events with a given name. Its listener is
 * attached once the main menu is up, so nothing sent during the launch is seen. Tests that only
 * need a value built, such as the product types and the consent status, skip the launch. Shared
 * "feature_" events are checked beside the event that each feature sends for itself.
 */
#include "engine/assets/Assets.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/signals/EventChannel.h"
#include "game_support/GameTest.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/economy/CurrencyReceivedEvent.h"
#include "meta/economy/season/SeasonHunt.h"
#include "meta/events/calendars/CalendarManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/missions/MissionsManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/EliteChallengeInstanceData.h"
#include "records/challenges/Milestone.h"
#include "records/challenges/RewardTierData.h"
#include "records/economy/ProductData.h"
#include "records/events/CalendarModel.h"
#include "records/events/MissionEntry.h"
#include "records/events/MissionsModel.h"
#include "records/events/SeasonHuntData.h"
#include "records/events/SeasonHuntRewardData.h"
#include "records/powers/ReviveChoiceInfo.h"
#include "records/profile/UserStatsModel.h"
#include "runner/analytics/SharedFeatureEvents.h"
#include "runner/powers/revive/ReviveSystem.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunVariableMilestoneProvider.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/events/DataConsentEvent.h"

namespace VORN::Tarnox {
namespace {

using namespace testing;

/// "name key=value key=value ...".
std::string Describe(const AnalyticsDataEvent& event) {
    // Every parameter ends with a space, so a matcher such as "run_no=1 " with its trailing space
    // cannot be met by run_no=10. Parameters keep the order in which GetParameters yields them,
    // which lets one substring check several neighbours and their order.
    std::string text = event.Name + " ";
    for (const auto& [key, value] : event.GetParameters())
        text += std::visit([&](const auto& held) { return fmt::format("{}={} ", key, held); }, value);
    return text;
}

// Keeps the text of the events sent since SetUp. The list is not emptied within a test, so counts
// after a second action include the events of the first.
class AnalyticsEvents : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        Play("wait-view ui_main_menu_view");
        // The listener writes into this fixture, so it must not outlive it; TearDown ends the game
        // for that reason.
        AppManagers::Analytics().OnEvent.Add(
            this, [this](const AnalyticsDataEvent& event) { _sent.push_back(Describe(event)); });
    }
    // Game belongs to a base class, whose members are destroyed after _sent. Ending it here means
    // that an event sent during shutdown still finds a live list.
    void TearDown() override { Game.reset(); }

    // Returns a filtered copy in sending order. The space added to the name makes the match exact:
    // asking for "game_started" would not return an event called "game_started_late".
    std::vector<std::string> Sent(const std::string& name) const {
        auto events = _sent;
        std::erase_if(events, [&](const std::string& event) { return !event.starts_with(name + " "); });
        return events;
    }

private:
    std::vector<std::string> _sent;
};

TEST(AnalyticsProducts, DefaultCharactersAndBoardsAreToldFromTheirUpgrades) {
    // The part after the dot decides the type. With no dot or with "default" the item is the plain
    // board or character; any other upgrade makes it a BoardAbility or an Outfit. A dot with
    // nothing after it, as in "board.", already counts as an upgrade.
    const std::tuple<ProductType, RewardType, const char*, const char*> cases[] = {
        {ProductType::Hoverboard, RewardType::Hoverboard, "board", "Board"},
        {ProductType::Hoverboard, RewardType::Hoverboard, "board.", "BoardAbility"},
        {ProductType::Hoverboard, RewardType::Hoverboard, "board.default", "Board"},
        {ProductType::Hoverboard, RewardType::Hoverboard, "board.flames", "BoardAbility"},
        {ProductType::Character, RewardType::Character, "nora", "Character"},
        {ProductType::Character, RewardType::Character, "nora.default", "Character"},
        {ProductType::Character, RewardType::Character, "nora.punk", "Outfit"},
        {ProductType::Powerup, RewardType::Powerup, "magnet", "None"},
    };
    for (const auto& [productType, rewardType, id, expected] : cases) {
        ProductData product;
        product.ProductType = productType;
        product.Items = {New<RewardItemData>(rewardType, id)};
        EXPECT_EQ(GetAnalyticsProductTypeDescription(product), expected) << id;
    }
}

TEST_F(AnalyticsEvents, ASharedEventThatCannotBeFilledIsDroppedAndTheActionGoesOn) {
    const auto mission = New<MissionEntry>();
    mission->CompletionType = MissionCompletion::Objective;
    // Filling the shared event needs the profile's stats, so taking them away makes it fail. The
    // pointer is kept and put back, and the same signal then yields one event, which shows that
    // the listener survived the failure.
    const Shared<UserStatsModel> stats = std::exchange(Profile().Stats, nullptr);
    EXPECT_NO_THROW(AppManagers::Missions().OnMissionCompleted.Raise(mission));
    Profile().Stats = stats;
    EXPECT_THAT(Sent("feature_rw_unlock"), IsEmpty());
    AppManagers::Missions().OnMissionCompleted.Raise(mission);
    EXPECT_THAT(Sent("feature_rw_unlock"), SizeIs(1));
}

TEST_F(AnalyticsEvents, ASkipNamesItsMissionAndADebugCompletionIsSharedButNotReported) {
    const auto mission = New<MissionEntry>();
    // These three fields make up the product id, with uneven spacing that the check spells out: a
    // comma and a space after the target, but only a comma before the goal, giving "BeatHighScore,
    // SingleRun,9".
    mission->Target = MissionTarget::BeatHighScore;
    mission->Condition = MissionCondition::SingleRun;
    mission->Goal = 9;
    AppManagers::Missions().OnMissionPurchased.Raise(mission);
    EXPECT_THAT(Sent("currency_spent"),
                ElementsAre(HasSubstr("product_type=MissionSkip product_id=BeatHighScore, SingleRun,9 ")));

    // The same mission is completed twice, first as Debug. The mission's own event appears for
    // Objective alone, while the shared unlock appears for both, in that order.
    for (const MissionCompletion completion : {MissionCompletion::Debug, MissionCompletion::Objective}) {
        mission->CompletionType = completion;
        AppManagers::Missions().OnMissionCompleted.Raise(mission);
    }
    EXPECT_THAT(Sent("mission_completed"), ElementsAre(HasSubstr("completion=Objective")));
    EXPECT_THAT(Sent("feature_rw_unlock"),
                ElementsAre(HasSubstr("unlock_type=Debug "), HasSubstr("unlock_type=Objective ")));
}

TEST_F(AnalyticsEvents, EachSegmentOfARunIsReportedOnce) {
    // Read before the run starts. Both segments must carry this same game number, since a revive
    // raises run_no but does not begin a new game.
    const std::string game = fmt::format("game_no={} ", Profile().Stats->CurrentRun());
    Play("tap PlayButton");
    Game->WaitUntil("the run", [&] { return !Sent("game_started").empty(); });
    // Lets the runner move for a while, as the first segment is expected to report a speed other
    // than 0.
    Game->Frames(30);
    // Two endings arrive for one segment. Only the first may count, so run_finished is expected
    // once for run_no=1, with the reason Stumble.
    for (const char* channel : {"CharacterStumbledTwice", "CharacterHit"})
        Assets::Load<EventChannel>(channel)->Raise();
    // The revive opens segment 2 and Quit closes it at once, which is why that segment reports a
    // run time and a score of 0.
    AppManagers::CoreRunner().MakeReviveChoice({.Choice = ReviveChoiceType::Key, .Revived = true}, true);
    Game->Quit();

    EXPECT_THAT(Sent("game_started"),
                ElementsAre(AllOf(HasSubstr(game), HasSubstr("character=brisk character_outfit=default "),
                                  HasSubstr("board=default board_ability=None "))));
    EXPECT_THAT(Sent("revive_offered"), ElementsAre(HasSubstr(game + "run_no=1 revived=True revive_choice=Key ")));
    EXPECT_THAT(Sent("run_finished"),
                ElementsAre(AllOf(HasSubstr(game + "run_no=1 "), HasSubstr("end_reason=Stumble "),
                                  Not(HasSubstr("run_speed=0 "))),
                            AllOf(HasSubstr(game + "run_no=2 run_time=0 end_reason=Quit "), HasSubstr(" score=0 "))));
}

TEST_F(AnalyticsEvents, AWordDoneInARunNamesTheGameAndTheSegment) {
    Profile().Stats->TotalRuns = 7;
    Play("tap PlayButton");
    Game->WaitUntil("the run", [&] { return !Sent("game_started").empty(); });
    // Read again after the start, so the expected number is whatever the game has counted by then
    // and not the 7 set above.
    const int games = Profile().Stats->TotalRuns;
    AppManagers::WordHunt().NotifyWordHuntCompleted();
    // The revive between the two notifications moves run_no from 1 to 2, while game_no stays the
    // same.
    AppManagers::CoreRunner().MakeReviveChoice({.Choice = ReviveChoiceType::Key, .Revived = true}, true);
    AppManagers::WordHunt().NotifyWordHuntCompleted();
    EXPECT_THAT(Sent("wordhunt_completed"), ElementsAre(HasSubstr(fmt::format("game_no={} run_no=1 ", games)),
                                                        HasSubstr(fmt::format("game_no={} run_no=2 ", games))));
}

TEST_F(AnalyticsEvents, ASkippedCooldownIsSpendingOnTheItem) {
    // The challenge's id becomes the product id and the price of 4 keys becomes the amount. The
    // event and its amount parameter share the name currency_spent; the "=" in the matcher picks
    // out the parameter.
    AppManagers::Challenges().OnSkipCooldown.Raise("nimble", New<Currency>(CurrencyType::Keys, 4));
    EXPECT_THAT(Sent("currency_spent"),
                ElementsAre(AllOf(HasSubstr("currency_spent=4 "),
                                  HasSubstr("product_type=CooldownSkip product_id=nimble item_quantity=1 "))));
}

TEST(DataConsentEvent, AnUnknownStatusAddsNoOutcome) {
    // Statuses 0 and 1 both read as NotAsked. The text is matched only up to "event_id=", so the
    // id itself may be anything.
    const std::tuple<int, const char*> cases[] = {{0, "NotAsked"}, {1, "NotAsked"}, {2, "Given"}, {3, "Refused"}};
    for (const auto& [status, outcome] : cases) {
        DataConsentEvent event;
        event.Configure(static_cast<ConsentStatus>(status));
        EXPECT_THAT(Describe(event), StartsWith(fmt::format("data_consent outcome={} event_id=", outcome)));
    }
    DataConsentEvent unknown;
    // A value outside the four above leaves the outcome parameter out entirely, so event_id
    // follows the event's name directly.
    unknown.Configure(static_cast<ConsentStatus>(7));
    EXPECT_THAT(Describe(unknown), StartsWith("data_consent event_id="));
}

TEST_F(AnalyticsEvents, AReviveOfferTellsWhetherItHintedAtAMilestoneAsTheHighScoreKind) {
    Play("tap PlayButton\nwait-state Playing");
    ReviveSystem& revive = *SystemProvider::Instance()->GetSystem<ReviveSystem>();
    CoreRunnerManager& runner = AppManagers::CoreRunner();
    // With no provider the offer counts as giving no hint: offered and value are 0, yet the type
    // is still HighScore.
    revive.CurrentMilestoneProvider = nullptr;
    runner.MakeReviveChoice({.Choice = ReviveChoiceType::None}, false);

    // A challenge's milestone still reports the high-score kind, with what is left to reach it.
    const auto milestone = New<Milestone>();
    milestone->ChallengeID = "dailyChallenge";
    milestone->Target = 5000;
    milestone->SuccessParameter = ChallengeSuccessParameter::Score;
    // Derives the type from SuccessParameter, so it has to come after that field is set.
    milestone->SetTypeFromParameter();
    revive.CurrentMilestoneProvider = MilestoneProviderFactory::GetProvider(milestone, runner.RunSessionData);
    // Taken just before the choice, with no frame in between, so the event must report the same
    // number.
    const int64_t left = revive.CurrentMilestoneProvider->GetDifference();
    runner.MakeReviveChoice({.Choice = ReviveChoiceType::None}, false);
    revive.CurrentMilestoneProvider = nullptr;

    EXPECT_THAT(Sent("revive_offered"),
                ElementsAre(HasSubstr("communication_offered=0 communication_type=HighScore communication_value=0 "),
                            HasSubstr(fmt::format("communication_offered=1 communication_type=HighScore "
                                                  "communication_value={} ",
                                                  left))));
    // A difference of 0 would look like the value reported without a provider, and the check above
    // would prove little.
    EXPECT_GT(left, 0);
}

TEST_F(AnalyticsEvents, QuittingAtHomeEndsNoRun) {
    Game->Quit();
    EXPECT_THAT(Sent("run_finished"), IsEmpty());
}

TEST_F(AnalyticsEvents, ACalendarClaimIsReportedOnItsOwnAndAsASharedClaim) {
    // Three days give tiers=2 in the shared event, because it reports the highest index, counted
    // from 0, and not the number of days.
    const CalendarInstanceData week{.CalendarID = "week", .DailyRewardStates = {nullptr, nullptr, nullptr}};
    const RewardList rewards = {New<RewardItemData>(RewardType::Currency, "coins", 100)};
    AppManagers::Calendars().OnRewardClaimed.Raise(week, 2, CalendarClaimMethod::LateAds, rewards);
    // Index -1 stands for the mega reward. The calendar's own event passes it on as
    // entry_index=-1, while the shared one turns it into tier_no=999.
    AppManagers::Calendars().OnRewardClaimed.Raise(week, -1, CalendarClaimMethod::Regular, rewards);
    EXPECT_THAT(Sent("calendar_reward_claimed"),
                ElementsAre(AllOf(HasSubstr("calendar_id=week is_mega_reward=False entry_index=2 "),
                                  HasSubstr("reward_0=coins reward_amount_0=100 ")),
                            HasSubstr("calendar_id=week is_mega_reward=True entry_index=-1 ")));
    EXPECT_THAT(Sent("feature_rw_claim"), ElementsAre(HasSubstr("claim_type=1 tiers=2 tier_no=2 "),
                                                      HasSubstr("claim_type=0 tiers=2 tier_no=999 ")));
}

TEST_F(AnalyticsEvents, RewardFeaturesNumberTheirTiersAlike) {
    ChallengeInstanceData challenge;
    // Five tiers are reported as tiers=4, the same highest-index rule that the calendar follows
    // below, where two days give tiers=1.
    challenge.RewardTiers.resize(5);
    challenge.SuccessParameter = ChallengeSuccessParameter::CoinsRunning;
    // The score reached and the score required are separate parameters: 70 becomes req_reach_val
    // and the tier's 50 becomes req_val.
    challenge.CurrentScore = 70;
    const RewardTierData tier{.RequiredScore = 50, .AdRequired = true, .OptionalMultiplier = 2};
    EXPECT_THAT(
        Describe(ChallengesSharedEvent::AsClaim(challenge, tier, 2, 1)),
        HasSubstr("run_no=1 claim_type=3 tiers=4 tier_no=2 placement=0 req_type=Coins req_reach_val=70 req_val=50 "));
    EXPECT_THAT(Describe(CalendarSharedEvent::AsMegaRewardClaim({.DailyRewardStates = {nullptr, nullptr}},
                                                                CalendarClaimMethod::LateAds)),
                HasSubstr("game_no=1 claim_type=1 tiers=1 tier_no=999 "));
}

TEST_F(AnalyticsEvents, AMissionUnlockAndAHuntTierByKeysCarryTheSharedParametersInOrder) {
    MissionEntry mission;
    mission.CompletionType = MissionCompletion::Objective;
    mission.Target = MissionTarget::BeatHighScore;
    mission.Condition = MissionCondition::SingleRun;
    mission.Index = 1;
    mission.Progress = 7;
    mission.Goal = 9;
    // Season and game number are read from the running game, so the check does not depend on which
    // season is active.
    const std::string season = AppManagers::SeasonHunt().GetSeasonIdIfExists();
    const std::string game = fmt::format("game_no={} ", Profile().Stats->CurrentRun());
    // The long substrings fix the order of the parameters as well as their values. A mission
    // carries its requirement, here 7 of 9, and no placement.
    EXPECT_THAT(Describe(MissionsSharedEvent::AsUnlock(mission, 3, 3, 2)),
                AllOf(StartsWith("feature_rw_unlock feature_id=mission feature_sub_id=3 location="),
                      HasSubstr(" season_id=" + season + " " + game + "score_multiplier="),
                      HasSubstr(" run_no=2 unlock_type=Objective tiers=2 tier_no=1 req_type=BeatHighScore "
                                "req_reach_val=7 req_val=9 req_condition=SingleRun event_id="),
                      Not(HasSubstr("placement"))));
    // The hunt is the reverse: a placement and no requirement, with event_id right after it. Ten
    // tiers become tiers=9, and the last argument makes the unlock type Keys.
    EXPECT_THAT(Describe(SeasonHuntSharedEvent::AsUnlock("hunt", 10, 4, 1, true)),
                AllOf(StartsWith("feature_rw_unlock feature_id=seasonHunt feature_sub_id=hunt "),
                      HasSubstr(" run_no=1 unlock_type=Keys tiers=9 tier_no=4 placement=0 event_id=")));
}

TEST_F(AnalyticsEvents, TheSeasonHuntReportsItsTiersAndSkipsAndAnEliteJoinWithoutTiersNothing) {
    SeasonHuntManager& hunts = AppManagers::SeasonHunt();
    // Has to stop the test when there is no hunt, because the hunt's id is read through this
    // pointer below.
    ASSERT_NE(hunts.CurrentSeasonHunt, nullptr);
    const auto reward = New<SeasonHuntRewardData>();
    reward->TokensRequired = 40;
    const auto tier = New<SeasonHuntTier>(2, nullptr, reward, false);
    const std::string id = hunts.CurrentSeasonHunt->ID();
    hunts.OnSeasonHuntRewardNonPurchasedUnlocked.Raise(tier);
    hunts.OnSeasonHuntRewardClaimed.Raise(tier);
    hunts.OnCurrentTierSkipped.Raise(tier, Currency(CurrencyType::Keys, 3));
    EXPECT_THAT(Sent("seasonhunt_reward_unlocked"), ElementsAre(HasSubstr("season_hunt_id=" + id)));
    EXPECT_THAT(Sent("seasonhunt_reward_claimed"), SizeIs(1));
    EXPECT_THAT(
        Sent("currency_spent"),
        ElementsAre(AllOf(HasSubstr("SeasonHuntSkip"), HasSubstr(fmt::format("{} + Tier {}", id, tier->TierIndex)))));
    // One unlock comes from the tier reached and one from the tier skipped: a skip is reported
    // both as spending and as an unlock.
    EXPECT_THAT(Sent("feature_rw_unlock"), SizeIs(2));
    EXPECT_THAT(Sent("feature_rw_claim"), SizeIs(1));

    // This challenge has no reward tiers, so joining it has nothing to unlock and the count of 2
    // from above must not change.
    const auto challenge = New<ChallengeInstanceData>();
    challenge->EliteChallenge = New<EliteChallengeInstanceData>();
    AppManagers::Challenges().OnEliteChallengeJoined.Raise(challenge);
    EXPECT_THAT(Sent("feature_rw_unlock"), SizeIs(2));
}

} // namespace
} // namespace VORN::Tarnox
