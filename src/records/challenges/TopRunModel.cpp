/*
 * Keeps the player's tournament state: the chosen country, the scores, the claim status and the
 * friends' runs. Setters change their fields before they call NotifyChanges, so whatever it
 * triggers finds the new state. A score still to be submitted waits apart in UnsubmittedScore
 * until ApplyUnsubmittedScore makes it the current one.
 */
#include "records/challenges/TopRunModel.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

#include <utility>

namespace VORN::Tarnox {

namespace {

/// The Monday that starts the date's ISO week. Unlike week numbers, these keep their order across years.
DateTime StartOfWeek(DateTime date) {
    // Counts the days back to Monday, with Sunday as 0: Monday gives (1 + 6) % 7 = 0, Wednesday 2
    // and Sunday 6, so Sunday closes the week.
    return date.Date().AddDays(-((static_cast<int>(date.DayOfWeek()) + 6) % 7));
}
} // namespace

void TopRunModel::SetNextCountry(std::string_view country) {
    // Choosing the pending country again cancels the choice.
    NextCountry = NextCountry == country ? std::string_view() : country;
    NotifyChanges();
}

void TopRunModel::SwapCountry() {
    // Without a pending country the current one stays; otherwise the exchange also clears the
    // pending choice.
    if (!NextCountry.empty())
        CurrentCountry = std::exchange(NextCountry, {});
    NotifyChanges();
}

void TopRunModel::ReplaceCountry(std::string country) {
    CurrentCountry = std::move(country);
    NextCountry.clear();
    NotifyChanges();
}

void TopRunModel::Reset() {
    // The score moves to PreviousScore before it is zeroed. A second Reset with no score in
    // between leaves PreviousScore at 0 as well.
    PreviousScore = std::exchange(CurrentScore, 0);
    StartDate = DateTime::MinValue();
    CurrentTopScoreMetadata.clear();
    NotifyChanges();
}

void TopRunModel::SetScore(int64_t score) {
    // Keeps the best score: an equal or lower one changes nothing and sends no notification.
    if (score <= CurrentScore)
        return;
    CurrentScore = score;
    NotifyChanges();
}

void TopRunModel::SetCurrentTopScoreMetadata(std::vector<PlayerMetaData> metadata) {
    CurrentTopScoreMetadata = std::move(metadata);
    NotifyChanges();
}

void TopRunModel::SetHasUnclaimedReward(bool value) {
    HasUnclaimedReward = value;
    NotifyChanges();
}

void TopRunModel::SetStartDate(DateTime date) {
    StartDate = date;
    NotifyChanges();
}

void TopRunModel::SetLastClaimedTournamentStartDate(DateTime date) {
    LastClaimedStartDate = date;
    NotifyChanges();
}

void TopRunModel::SetPreviousBracket(std::string bracket) {
    PreviousBracket = std::move(bracket);
    NotifyChanges();
}

void TopRunModel::SetFriendRun(const FriendMetaPlayer& player) {
    FriendRuns[player.uid] = player.Runs;
    NotifyChanges();
}

void TopRunModel::TrySetUnsubmittedScore(int64_t score, DateTime date, std::vector<PlayerMetaData> metadata) {
    const auto& stored = UnsubmittedScore;
    // Pairs compare by week first and by score second. A stored 500 from last week gives way to
    // 100 from this week, but within one week it holds against 300 or another 500. An empty
    // record, with a score of 0, blocks nothing.
    const bool storedWins = stored.Score > 0 && std::pair(StartOfWeek(stored.ScoreDate), stored.Score) >=
                                                    std::pair(StartOfWeek(date), score);
    if (score != 0 && !storedWins)
        SetUnsubmittedScore(score, date, std::move(metadata));
}

void TopRunModel::SetUnsubmittedScore(int64_t score, DateTime date, std::vector<PlayerMetaData> metadata) {
    UnsubmittedScore = {score, date, std::move(metadata)};
    NotifyChanges();
}

void TopRunModel::ApplyUnsubmittedScore() {
    // Assigned directly and not through SetScore, so the waiting score replaces even a higher
    // current one. The discard comes last because both fields are copied from the record first.
    CurrentScore = UnsubmittedScore.Score;
    CurrentTopScoreMetadata = UnsubmittedScore.Metadata;
    DiscardUnsubmittedScore();
}

VORN_REFLECT(TopRunModel, ModelBase) {
    FIELD(HasUnclaimedReward);
    FIELD(CurrentCountry);
    FIELD(NextCountry);
    FIELD(CurrentScore);
    FIELD(UnsubmittedScore);
    FIELD(PreviousScore);
    FIELD(PreviousBracket);
    FIELD(StartDate);
    FIELD(LastClaimedStartDate);
    FIELD(FriendRuns);
    FIELD(CurrentTopScoreMetadata);
}

} // namespace VORN::Tarnox
