/*
 * Drives the weekly ranking through the game's own managers, the local services behind them and
 * the server's database, and compares what each of them holds. A test starts in ISO week 1 of 2024
 * with a group already formed, adds runs or moves the clock past the week's end, then refreshes,
 * collects or submits. The manager keeps the group and the model between those steps, so the
 * expectations depend on the order of the calls before them. Faults and odd rows are planted at
 * the server's end, to show what the game keeps when an answer is bad.
 */
#include "game_support/FaultyServer.h"
#include "game_support/GameTest.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "platform/Folders.h"
#include "platform/HttpClient.h"
#include "records/challenges/TopRunGroup.h"
#include "records/challenges/TopRunModel.h"
#include "records/challenges/TournamentMetaPlayer.h"
#include "records/economy/WalletModel.h"
#include "server/Database.h"
#include "server/ServerFolder.h"
#include "server/TopRun.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/backend/AppServices.h"
#include "services/accounts/backend/TopRunService.h"
#include "json/JsonApi.h"

#include <nlohmann/json.hpp>

namespace VORN::Tarnox {
namespace {

using testing::ElementsAre;

/// The returning player on a Wednesday of ISO week 1, at the local services.
class TopRun : public GameTest {
protected:
    // The clock is set before the launch, so that the group formed during start-up belongs to the
    // week of 3 January. The fault server stands and the network is on before FinishStartUp, since
    // that first start already asks for the group. The user id is read last and must not be empty,
    // because the tests find the player's own entry by it.
    void SetUp() override {
        StartClock = DateTime{2024, 1, 3, 12, 0, 0, DateTimeKind::Utc};
        LaunchReturning();
        server.emplace();
        Platform::HttpNetwork::SetOffline(false);
        FinishStartUp();
        User = AppManagers::Auth().GetUserId();
        ASSERT_FALSE(User.empty());
    }

    template <class T>
    T Await(Task<T> task) {
        Game->WaitUntil("the task", [&] { return task.IsCompleted(); });
        return task.Result();
    }

    bool Refresh() { return Await(Manager().FetchAndSetTournamentAsync(true)); }
    bool Run(int64_t score) { return Manager().UpdateLocalChallengeProgress({.Score = score}); }

    static TopRunManager& Manager() { return AppManagers::TopRun(); }
    // Looks the group up afresh at each call, because a refresh or a collected reward can put
    // another object in ActiveTopRun; a reference kept across one would still name the old group.
    // It needs an active group.
    static TopRunGroup& Group() { return *Manager().ActiveTopRun; }
    static TopRunModel& Model() { return *Profile().TopRun; }

    Server::Database Database() const {
        return Server::Database(Server::ServerFolder(Platform::Folders::Persistent()).DatabaseFile());
    }

    std::optional<FaultyServer> server;
    std::string User;
};

TEST_F(TopRun, TheFirstStartFormsTheWeeksGroupOfTheCountryAndRanksEachRunThatBeatsTheBest) {
    ASSERT_TRUE(Manager().ActiveTopRun) << "a 404, then a new group";
    EXPECT_EQ(Group().tournamentId, "us");
    EXPECT_EQ(Group().week, 1);
    EXPECT_EQ(Group().pastWeek, 52);
    EXPECT_EQ(Group().players.size(), 20u);
    EXPECT_EQ(Group().end.ToUniversalTime().ToIso8601(), "2024-01-08T00:01:00Z");
    EXPECT_EQ(Group().Me->uid, User);
    EXPECT_EQ(Manager().Status(), TopRunStatus::Ready);

    const struct {
        int64_t Score;
        std::string Bracket;
    } runs[] = {{500, "unranked"}, {12'000, "silver"}, {60'000, "gold"}, {150'000, "diamond"}};
    // The scores rise, so each run beats the best before it and Run returns true. The 100,000
    // after them stays under 150,000 and leaves the bracket alone.
    for (const auto& run : runs) {
        EXPECT_TRUE(Run(run.Score)) << run.Score;
        EXPECT_EQ(Group().Me->CurrentBracket, run.Bracket) << run.Score;
        EXPECT_EQ(Model().CurrentScore, run.Score);
    }
    EXPECT_FALSE(Run(100'000)) << "below the week's best";
    EXPECT_EQ(Group().Me->CurrentBracket, "diamond");
    EXPECT_TRUE(Group().ShouldUpdateRemoteScore);
    EXPECT_FALSE(Manager().ShouldSubmitProgress()) << "without the Facebook link nothing is sent";

    Milestones milestones;
    Manager().GetRunMilestone(milestones, 0);
    EXPECT_TRUE(milestones.empty()) << "nobody is above the best";
}

TEST_F(TopRun, AFinishedWeekPaysItsMedalOnceAndTheNextWeekStartsFromZero) {
    ASSERT_TRUE(Run(12'000));
    EXPECT_EQ(Group().Me->CurrentBracket, "silver");
    const int coins = Profile().Wallet->GetCurrency(CurrencyType::Coins);
    const int keys = Profile().Wallet->GetCurrency(CurrencyType::Keys);
    const auto medals = [] {
        return AppManagers::Achievements().GetAchievement(AchievementData::TopRunMedal)->Progress;
    };
    const int medalsBefore = medals();

    // Wednesday 12:00 plus 109 hours is four days and 13 hours later: an hour past midnight and 59
    // minutes past the group's end.
    Game->AdvanceClock(TimeSpan::FromHours(109)); // Monday 01:00.
    ASSERT_TRUE(Refresh());
    EXPECT_TRUE(Model().HasUnclaimedReward);
    EXPECT_EQ(Group().week, 1) << "the finished week stays until it is collected";

    // Collecting does two things: it pays the silver medal's 1500 coins and 2 keys, and it
    // replaces the group with that of week 2, where 12,000 has moved from the current score to the
    // past one.
    const std::optional<TopRunResult> result = Await(Manager().CollectTopRunReward());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->BracketId, "silver");
    EXPECT_EQ(result->Score, 12'000);
    EXPECT_EQ(result->CountryID, "us");
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), coins + 1500);
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Keys), keys + 2);
    ASSERT_TRUE(Manager().ActiveTopRun);
    EXPECT_EQ(Group().week, 2);
    EXPECT_EQ(Group().Me->scores.current, 0);
    EXPECT_EQ(Group().Me->PastBracket, "silver");
    EXPECT_EQ(Model().PreviousScore, 12'000);
    EXPECT_EQ(medals(), medalsBefore + 1) << "a silver week counts as a medal";

    EXPECT_FALSE(Await(Manager().CollectTopRunReward())) << "paid once";
    EXPECT_TRUE(Refresh());
    EXPECT_FALSE(Model().HasUnclaimedReward);
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), coins + 1500);
    EXPECT_EQ(medals(), medalsBefore + 1);
}

TEST_F(TopRun, AChosenCountryWaitsForTheNextWeekAndAnUnlistedOneIsRefused) {
    Manager().SetWantedCountry("de");
    EXPECT_EQ(Model().NextCountry, "de");
    Manager().SetWantedCountry("de");
    EXPECT_EQ(Model().NextCountry, "") << "the same again withdraws it";
    Manager().SetWantedCountry("../x");
    Manager().SetWantedCountry("zz");
    EXPECT_EQ(Model().NextCountry, "");

    // The choice was withdrawn above, so it is made again. It stays pending until the finished
    // week is collected; then the new group is formed under "de" and the pending choice is
    // cleared.
    Manager().SetWantedCountry("de");
    EXPECT_EQ(Manager().CurrentCountry(), "us");
    Game->AdvanceClock(TimeSpan::FromHours(109));
    ASSERT_TRUE(Refresh());
    ASSERT_TRUE(Await(Manager().CollectTopRunReward())) << "an unranked week still collects";
    EXPECT_EQ(Group().tournamentId, "de");
    EXPECT_EQ(Manager().CurrentCountry(), "de");
    EXPECT_EQ(Model().NextCountry, "");
}

TEST_F(TopRun, TheServerRefusesBadCountriesASecondGroupAndKeepsAFinishedOneUntilTheNext) {
    using Json = nlohmann::json;
    // Talks to the service directly, past the manager, so that the status codes themselves can be
    // compared.
    const TopRunService& service = AppServices::Instance().TopRun;
    const auto create = [&](std::string country) {
        return Await(service.CreateTournamentGroup({.tournamentId = std::move(country)}));
    };
    // Gives null when the player has no entry. It needs a group in the response, so the assertions
    // test response.group first and rely on && stopping there.
    const auto mine = [&](const TournamentResponse& response) {
        const auto& players = response.group->players;
        const auto me = std::ranges::find(players, User, &TournamentMetaPlayer::uid);
        return me != players.end() ? *me : nullptr;
    };
    EXPECT_EQ(create("US").StatusCode, 400);
    EXPECT_EQ(create("../us").StatusCode, 400);
    EXPECT_EQ(create("de").StatusCode, 409) << "the week runs";

    Server::Database db = Database();
    db.Transact([&] {
        EXPECT_FALSE(Server::SubmitTopRunScore(db, User, "de", 5000, Json::array())) << "another country";
        EXPECT_TRUE(
            Server::SubmitTopRunScore(db, User, "us", 5000, Json::parse(R"([{"key": "multiplier", "value": "7"}])")));
    });
    const TournamentResponse running = Await(service.GetTournamentGroup());
    ASSERT_TRUE(running.group && mine(running));
    EXPECT_EQ(mine(running)->scores.current, 5000);
    EXPECT_EQ(mine(running)->GetMultiplier(), 7);
    EXPECT_EQ(running.group->players.size(), 20u);

    // Half a minute past midnight the group has not reached its end at 00:01, and the service
    // answers 412. An hour later it answers with a group again, still that of week 1.
    Game->AdvanceClock(TimeSpan::FromHours(108) + TimeSpan::FromSeconds(30)); // Monday 00:00:30.
    EXPECT_EQ(Await(service.GetTournamentGroup()).StatusCode, 412);
    Game->AdvanceClock(TimeSpan::FromHours(1));
    const TournamentResponse finished = Await(service.GetTournamentGroup());
    ASSERT_TRUE(finished.group);
    EXPECT_EQ(finished.group->week, 1) << "until the player asks for the next";
    db.Transact([&] { EXPECT_FALSE(Server::SubmitTopRunScore(db, User, "us", 9000, Json::array())) << "finished"; });
    // A request for a group met 409 while the week ran; now it opens week 2 and carries the 5000
    // over as the past score.
    const TournamentResponse next = create("us");
    ASSERT_TRUE(next.group && mine(next));
    EXPECT_EQ(next.group->week, 2);
    EXPECT_EQ(mine(next)->scores.past, 5000);
}

TEST_F(TopRun, AFailedOrDamagedAnswerKeepsTheGroupAndAStrangeCountryIsNeverAdopted) {
    const Shared<TopRunGroup> before = Manager().ActiveTopRun;
    ASSERT_TRUE(Run(12'000));
    server->Fail("tournament/group", FaultyServer::Fault::Unavailable);
    EXPECT_FALSE(Refresh());
    EXPECT_EQ(Manager().ActiveTopRun, before);
    EXPECT_EQ(Manager().Status(), TopRunStatus::Ready);
    server->Heal();

    server->Serve("/v3.0/tournament/group", R"({"group": {"week": 3, "players": [null]}})");
    EXPECT_FALSE(Refresh()) << "a group without its dates";
    EXPECT_EQ(Manager().ActiveTopRun, before);
    EXPECT_EQ(Model().CurrentScore, 12'000);

    // This answer has its dates, so it is accepted although players and brackets are missing. Its
    // week is 1, the week of the held 12,000, and the player is added to the empty list with that
    // score. The country "../../x" is not taken over; CurrentCountry stays "us".
    server->Serve("/v3.0/tournament/group", R"({"group": {"week": 1, "tournamentId": "../../x",
        "start": "2024-01-01T00:00:00Z", "end": "2024-01-08T00:00:00Z"}})");
    EXPECT_TRUE(Refresh()) << "missing lists are empty";
    ASSERT_TRUE(Group().Me);
    EXPECT_THAT(Group().players, ElementsAre(Group().Me));
    EXPECT_EQ(Group().Me->scores.current, 12'000) << "the local score holds";
    EXPECT_EQ(Manager().CurrentCountry(), "us");
    EXPECT_EQ(Manager().Status(), TopRunStatus::Ready);
}

TEST_F(TopRun, OnlyALinkedPlayersBestReachesTheServerAndABadScoreChangesNothing) {
    const auto serverScore = [&] {
        const TournamentResponse response = Await(AppServices::Instance().TopRun.GetTournamentGroup());
        const auto me = std::ranges::find(response.group->players, User, &TournamentMetaPlayer::uid);
        // -1 means no entry at all, which keeps it apart from an entry with a score of 0.
        return me != response.group->players.end() ? (*me)->scores.current : -1;
    };
    const ChallengeRunResult run{.Score = 12'000, .Multiplier = 4};
    Await(AppManagers::Challenges().ProgressTracker.SubmitChallengesProgress(run));
    EXPECT_EQ(Model().CurrentScore, 12'000);
    EXPECT_EQ(serverScore(), 0) << "without the Facebook link nothing is sent";

    Play("sign-in facebook topRunner password1");
    // The sign-in can change the account, and serverScore searches by User, so the id is read
    // again before the next look.
    User = AppManagers::Auth().GetUserId();
    const ChallengeRunResult better{.Score = 20'000, .Multiplier = 4};
    Await(AppManagers::Challenges().ProgressTracker.SubmitChallengesProgress(better));
    EXPECT_EQ(serverScore(), 20'000);
    EXPECT_FALSE(Group().ShouldUpdateRemoteScore);

    // A request with a negative matchmaking value is answered with 400 and leaves the stored
    // 20,000 as it was.
    SubmitChallengeScoresRequest bad;
    bad.Scores.push_back({});
    bad.Scores.back().TournamentId = "us";
    bad.Scores.back().MatchmakingValue = -5;
    EXPECT_EQ(Await(AppServices::Instance().Challenges.SubmitNewHighScores(bad)).StatusCode, 400);
    EXPECT_EQ(serverScore(), 20'000);
}

TEST_F(TopRun, AGroupOfAnUnlistedCountryIsAdoptedAndAScoreRefusedForAnotherIsSentAgainUnderIt) {
    const auto serverScore = [&] {
        const TournamentResponse response = Await(AppServices::Instance().TopRun.GetTournamentGroup());
        const auto me = std::ranges::find(response.group->players, User, &TournamentMetaPlayer::uid);
        return me != response.group->players.end() ? (*me)->scores.current : -1;
    };
    const auto submit = [&](std::optional<ChallengeRunResult> run) {
        // The capture starts the submission once, when the lambda is built; the polling then only
        // asks whether that one task is done.
        Game->WaitUntil("the scores", [task = AppManagers::Challenges().ProgressTracker.SubmitChallengesProgress(run)] {
            return task.IsCompleted();
        });
    };
    Play("sign-in facebook topRunner password1");
    User = AppManagers::Auth().GetUserId();
    ASSERT_TRUE(Refresh());
    Manager().SetWantedCountry("de");
    // The backend holds the player's seat in a group of a country that this game's data does not list, as a group
    // that another version of the game asked for would be.
    Server::Database db = Database();
    // There is no WHERE clause, so every group row gets the country 'xx', while the game still
    // holds "us" until its next refresh. That mismatch gets the score below refused.
    db.Transact([&] { db.Execute("UPDATE top_run_groups SET country = 'xx'"); });

    submit(ChallengeRunResult{.Score = 30'000, .Multiplier = 2});
    EXPECT_EQ(serverScore(), 0) << "sent for the country the game still has, and refused";
    EXPECT_TRUE(Group().ShouldUpdateRemoteScore) << "so it is kept to send again";
    EXPECT_EQ(Model().CurrentScore, 30'000);

    ASSERT_TRUE(Refresh());
    // A player cannot choose an unlisted country through SetWantedCountry, yet "xx" is adopted
    // here, because the group that the server holds decides. Its flag falls back to the plain
    // icon.
    EXPECT_EQ(Group().tournamentId, "xx");
    EXPECT_EQ(Manager().CurrentCountry(), "xx");
    EXPECT_EQ(Model().NextCountry, "") << "the group's country replaces the one asked for";
    EXPECT_EQ(TopRunManager::FlagSpriteId(Manager().CurrentCountry()), "icon_flag");
    // No new run is passed, so what reaches the server is the 30,000 kept from the refused
    // attempt.
    submit(std::nullopt);
    EXPECT_EQ(serverScore(), 30'000) << "sent again, under the group's country";
    EXPECT_FALSE(Group().ShouldUpdateRemoteScore);
}

TEST_F(TopRun, TheResultButtonPaysTheMedalOnceShowsItAndItsRewardsAndTheNextWeekFollows) {
    ASSERT_TRUE(Run(12'000));
    const int coins = Profile().Wallet->GetCurrency(CurrencyType::Coins);
    Game->AdvanceClock(TimeSpan::FromHours(109));
    Play("open ui_top_run_and_leaderboards_view\nwait-view ui_top_run_and_leaderboards_view\nframes 60");
    ASSERT_TRUE(Model().HasUnclaimedReward);

    Play("tap TopRunResultButton\nwait-view ui_get_result_view\nframes 10\ntap HighFiveButton\nframes 30");
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), coins + 1500) << "paid as the result opens";
    EXPECT_EQ(Group().week, 2);
    Play("tap SpeedUpButton\nframes 80"); // Past 0.3 s: straight to the medal.
    Play("tap CloseResultButton");
    Play("wait-view ui_get_single_reward_top_run_view");
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), coins + 1500) << "once";
    EXPECT_FALSE(Model().HasUnclaimedReward);
    EXPECT_EQ(Model().PreviousBracket, "silver");
}

} // namespace
} // namespace VORN::Tarnox
