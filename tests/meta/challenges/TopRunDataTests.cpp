/*
 * Checks two pieces of ranking data with no game running: a group that sorts its players and deals
 * out brackets, and a model that holds one score not yet sent.
 */
#include "records/challenges/TopRunGroup.h"
#include "records/challenges/TopRunModel.h"
#include "records/challenges/UnsubmittedScore.h"
#include "json/JsonApi.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

TEST(TopRunGroup, FillsBracketsFromTheTop) {
    const auto group = JsonApi::Deserialize<TopRunGroup>(R"({
        "brackets": {"current": {"bounds": {"A": 1000, "B": 5000}, "matchmaking": {"bracketMaxUsers": {"C": 1}}},
                     "past": {"bounds": {"A": 10, "B": 20}}},
        "players": [{"uid": "idle", "scores": {"past": 15}}, {"uid": "second", "scores": {"current": 7000}},
                    {"uid": "first", "scores": {"current": 9000}}, {"uid": "third", "scores": {"current": 800}}]})");
    const auto rules = JsonApi::Deserialize<TopRunRulesData>(R"({"Brackets": [
        {"Bracket": "C", "SortingOrder": 3}, {"Bracket": "unused"},
        {"Bracket": "A", "SortingOrder": 1}, {"Bracket": "B", "SortingOrder": 2}]})");

    group->Initialize(rules->Brackets);
    // Ranks by current score, then fills brackets from the highest down: 9000 takes the single
    // place in C, 7000 falls to B although it is over B's 5000, and 800 and the idle player's 0
    // land in A.
    group->ReevaluateBrackets();
    group->EvaluatePastBrackets();

    std::vector<std::string> ranking;
    for (const auto& player : group->players)
        ranking.push_back(player->uid + " " + player->CurrentBracket + player->PastBracket);
    EXPECT_THAT(ranking, testing::ElementsAre("first CA", "second BA", "third AA", "idle AB"));
    EXPECT_EQ(group->GetNextMilestone(800)->uid, "second");
    EXPECT_FALSE(group->GetNextMilestone(9000));
}

TEST(TopRunModel, KeepsTheBestUnsentScoreOfTheLatestWeek) {
    const DateTime wednesdayOfWeek52(2025, 12, 24);
    const struct {
        int64_t Score;
        int DaysLater;
        int64_t Kept;
    } cases[] = {{6000, -2, 6000}, {4000, 4, 5000}, {9000, -3, 5000}, {3000, 5, 3000}, {0, 14, 5000}};
    // The 22nd and the 28th share the 24th's week, so the higher score wins. The 21st is a week
    // too early. The 29th begins week 1, which counts as later than 52 although its number is
    // smaller. The zero replaces nothing, even two weeks on.
    for (const auto& c : cases) {
        TopRunModel model;
        model.TrySetUnsubmittedScore(5000, wednesdayOfWeek52, {});
        model.TrySetUnsubmittedScore(c.Score, wednesdayOfWeek52.AddDays(c.DaysLater), {});
        EXPECT_EQ(model.UnsubmittedScore.Score, c.Kept) << c.DaysLater << " days later";
    }
}

} // namespace
} // namespace VORN::Tarnox
