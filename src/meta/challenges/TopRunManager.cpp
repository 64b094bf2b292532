/*
 * Keeps the player's weekly country tournament in step with the backend and the profile. A refresh
 * fetches the group, creates a new one where needed, completes it with local scores and game data,
 * and then makes it the active one. Runs raise the score in both the active group and the
 * profile's model, and the progress tracker collects it from here for sending. Collecting a reward
 * closes the finished week and asks for the next group. The model outlives a group, so scores made
 * without a running tournament wait there.
 */
#include "meta/challenges/TopRunManager.h"

#include "content/device/AppNetwork.h"
#include "content/gamedata/GameDataManager.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/utilities/DateTimeUtils.h"
#include "foundation/utilities/StringUtility.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/events/achievements/AchievementSystem.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/analytics/DataConsentModel.h"
#include "records/challenges/MilestoneDisplayData.h"
#include "records/challenges/TopRunData.h"
#include "records/challenges/TopRunGroup.h"
#include "records/challenges/TopRunModel.h"
#include "records/challenges/TopRunScoreMetadata.h"
#include "records/challenges/TournamentMetaPlayer.h"
#include "records/challenges/UnsubmittedScore.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/time/AppTime.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/backend/AppServices.h"
#include "services/accounts/backend/TopRunService.h"
#include "services/analytics/AnalyticsDataEvent.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/localization/LocalizationHelper.h"

#include <algorithm>

namespace VORN::Tarnox {

/// Reused for every collection.
struct TopRunClaimedEvent : AnalyticsDataEvent {
    TopRunClaimedEvent() : AnalyticsDataEvent("toprun_claimed") {}
    // The event object is reused, so it is cleared first; otherwise parameters of an earlier
    // collection could remain. An empty bracket is sent as an empty medal.
    AnalyticsDataEvent& Configure(const TopRunResult& result, const TournamentMetaPlayer& me) {
        return Clear()
            .AddParameter("week_no", result.Week)
            .AddParameter("tournament_country", result.CountryID)
            .AddParameter("medal", result.BracketId.empty() ? "" : StringExtensions::ToPascalCase(result.BracketId))
            .AddParameter("rank", result.Rank)
            .AddParameter("score", result.Score)
            .AddParameter("score_multiplier", me.GetMultiplier())
            .AddParameter("character", me.GetCharacterId())
            .AddParameter("board", me.GetBoardId());
    }
};

namespace {

// HTTP statuses that steer a refresh: 404 leads to creating a group, 412 extends the active one,
// 409 on creation is only warned about separately, and 500 upwards is logged as a server failure.
constexpr int NotFound = 404;
constexpr int Conflict = 409;
constexpr int PreconditionFailed = 412;
constexpr int ServerErrors = 500;

DateTime ClientNow() {
    return AppCore::Time().ClientTime();
}

TopRunService& Service() {
    return AppServices::Instance().TopRun;
}

/// What the selection is now, with the multiplier a run used.
std::vector<PlayerMetaData> SelectionMetadata(int multiplier) {
    // The board and character are read at the time of the call; only the multiplier comes from the
    // caller.
    return TournamentMetaPlayer::ConvertToMetadataArray(
        {multiplier, BoardsManager::SelectedBoard(), CharactersManager::SelectedCharacter().Character});
}

/// Two lower-case letters, as the backend names a country's tournament.
bool IsCountryCode(std::string_view code) {
    // "us" passes; "US", "usa" and an empty code do not.
    return code.size() == 2 && std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; });
}

/// A group that can be shown and timed. One without its dates is refused before anything changes.
bool IsUsable(const Shared<TopRunGroup>& group) {
    // A default-constructed date stands for one that is absent.
    return group && group->start != DateTime() && group->end != DateTime();
}

} // namespace

TopRunManager::TopRunManager()
    : _topRunClaimedEvent(std::make_unique<TopRunClaimedEvent>()),
      _logger(LogChannels::Engine("TopRunManager", LogLevel::Error)) {}

// Defined here because destroying the owned event needs its full type, which exists only in this
// source file.
TopRunManager::~TopRunManager() = default;

void TopRunManager::Initialize() {
    // Registration lets the tracker reach the progress methods below, so the challenge manager
    // must exist before this call.
    AppManagers::Challenges().ProgressTracker.RegisterProgressProvider(this);
}

// Null without a profile or without its tournament part. The pointer is borrowed from the current
// profile, so fetch it again after any wait during which the profile may change.
TopRunModel* TopRunManager::Model() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return profile && profile->TopRun ? profile->TopRun.get() : nullptr;
}

Shared<TopRunData> TopRunManager::Data() {
    return GameDataManager::Instance().TopRun();
}

bool TopRunManager::IsListedCountry(std::string_view country) {
    const Shared<TopRunData> data = Data();
    return !country.empty() && data && std::ranges::find(data->Countries, country) != data->Countries.end();
}

std::string TopRunManager::FlagSpriteId(std::string_view country) {
    // A listed "de" gives "flag_de"; an unlisted or empty country gets the generic flag.
    return IsListedCountry(country) ? "flag_" + std::string(country) : "icon_flag";
}

std::string TopRunManager::CurrentCountry() const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    TopRunModel* model = Model();
    if (!model)
        return {};
    if (!model->CurrentCountry.empty())
        return model->CurrentCountry;
    const std::string& region = profile->DataConsent->Region;
    // The first call settles the country and stores it in the model, although this method is
    // const: the consent region if it is listed, else the fallback. Later changes of region then
    // have no effect here.
    model->CurrentCountry = IsListedCountry(region) ? region : std::string(FallbackCountry);
    return model->CurrentCountry;
}

void TopRunManager::SetWantedCountry(std::string_view country) {
    TopRunModel* model = Model();
    if (!model || !IsListedCountry(country)) {
        _logger.Warning("Trying to set invalid top run country: " + std::string(country));
        return;
    }
    // This leaves the current country alone; the next group creation prefers the wanted one.
    model->SetNextCountry(country);
}

bool TopRunManager::IsScoreShared() const {
    return AppManagers::Auth().IsConnectedToProvider(Auth::AuthProvider::Facebook);
}

std::string TopRunManager::GetBracketName(std::string_view bracketId) {
    // The local pointer keeps the game data alive through the loop. An unknown bracket gives an
    // empty name.
    if (const Shared<TopRunData> data = Data())
        for (const auto& bracket : data->Rules.Brackets)
            if (bracket && bracket->Bracket == bracketId)
                return bracket->Name;
    return {};
}

bool TopRunManager::ShouldUpdateTopRun() const {
    const DateTime now = ClientNow();
    // Without an active group an update is always due, whatever the refresh interval says.
    if (!ActiveTopRun || now >= _nextUpdate)
        return true;
    const TopRunModel* model = Model();
    // Between regular updates, a running group needs nothing, and an expired one with an unclaimed
    // reward must stay until it is collected.
    if (!ActiveTopRun->HasExpired() || (model && model->HasUnclaimedReward))
        return false;
    // This mirrors the guard in CreateTournamentAsync, which refuses at exactly the retry time or
    // earlier.
    return now > _lastCreateAttempt + RequestRetryMinTime;
}

Task<bool> TopRunManager::FetchAndSetTournamentAsync(bool forceUpdate) {
    if (!AppCore::Network().IsAvailable())
        co_return false;
    // When no update is due, the result tells whether a group is already held; without a network
    // it is false even if one is.
    if (!forceUpdate && !ShouldUpdateTopRun())
        co_return ActiveTopRun != nullptr;
    SetStatus(TopRunStatus::Refreshing);
    bool result = false;
    // Exceptions end here, so that the status gets back to `Ready` after a failed refresh too.
    try {
        TournamentResponse response = co_await FetchTournamentAsync();
        result = co_await SetTournamentAsync(std::move(response));
    } catch (const std::exception& error) {
        _logger.ErrorFormat("Refreshing the tournament failed: {0}", error.what());
    }
    SetStatus(TopRunStatus::Ready);
    co_return result;
}

Task<TournamentResponse> TopRunManager::FetchTournamentAsync() {
    const Shared<TopRunData> data = Data();
    // Set before the request, so a failed fetch also pushes the next regular update back. Without
    // game data the interval is 900 seconds, which is 15 minutes.
    _nextUpdate = ClientNow() + TimeSpan::FromSeconds(data ? data->UpdateFrequency : 900);
    co_return co_await Service().GetTournamentGroup();
}

// Decides by status code which group to go on with, then by group status what the model must
// learn. Error exits leave the active group in place, whereas a failed creation after a 404 passes
// on null, which clears it.
Task<bool> TopRunManager::SetTournamentAsync(TournamentResponse response) {
    Shared<TopRunGroup> group = response.group;
    if (!response.IsSuccess && response.StatusCode >= ServerErrors)
        _logger.ErrorFormat(" Tournament response failed. Status Code: {0} - Error: {1}", response.StatusCode,
                            response.error);
    if (response.StatusCode == NotFound) {
        group = co_await CreateTournamentAsync();
    } else if (response.StatusCode == PreconditionFailed) {
        if (!ActiveTopRun)
            co_return false;
        // The backend has no new group to give yet, so the active one is kept and its end moved
        // back by the buffer; without an active one there is nothing to extend.
        ActiveTopRun->end = ActiveTopRun->end.AddSeconds(ExpirationBufferSeconds);
        co_return true;
    } else if (!response.IsSuccess || !IsUsable(group)) {
        _logger.ErrorFormat(" Unexpected top run error. Status Code: {0} - Error: {1}", response.StatusCode,
                            response.error);
        co_return false;
    }

    const TopRunGroupStatus status = GetGroupStatus(group.get());
    _logger.InfoFormat("Group status is {0}", EnumName(status));
    TopRunModel* model = Model();
    switch (status) {
    case TopRunGroupStatus::Active:
        // A running group means that no finished week is waiting, so a leftover reward flag is
        // cleared.
        if (model && model->HasUnclaimedReward)
            model->SetHasUnclaimedReward(false);
        CheckUnsubmittedScore(*group);
        break;
    case TopRunGroupStatus::Expired:
        // The flag turns the same group into `Unclaimed` at the next look, and it is what
        // CollectTopRunReward requires.
        if (model)
            model->SetHasUnclaimedReward(true);
        break;
    case TopRunGroupStatus::Claimed:
        // If no new group can be had now, the claimed one stays in use.
        if (Shared<TopRunGroup> next = co_await CreateTournamentAsync())
            group = std::move(next);
        break;
    case TopRunGroupStatus::Default:
    case TopRunGroupStatus::Unclaimed: break;
    }
    // Processing must come first: it finds `Me`, which activation needs in order to apply the
    // model's score.
    ProcessTopRunGroup(group);
    SetActiveTopRunGroup(group);
    co_return group != nullptr;
}

Task<Shared<TopRunGroup>> TopRunManager::CreateTournamentAsync() {
    // Creation is limited to one request per retry interval; a call that comes too early gets null
    // without reaching the backend.
    if (ClientNow() <= _lastCreateAttempt + RequestRetryMinTime) {
        co_await Yield();
        co_return nullptr;
    }
    TopRunModel* model = Model();
    if (!model) {
        co_await Yield();
        co_return nullptr;
    }
    TournamentRequest request;
    // A country the player asked for takes precedence over the current one.
    request.tournamentId = !model->NextCountry.empty() ? model->NextCountry : CurrentCountry();
    request.gamedataHash = GameDataManager::Instance().GamedataHash;
    TournamentResponse response = co_await Service().CreateTournamentGroup(request);
    // The interval counts from the reply, whether it was a success or not.
    _lastCreateAttempt = ClientNow();
    if (response.StatusCode == Conflict)
        _logger.Warning("Client thought that there was no active tournament and server disagreed");
    // The profile may have been replaced while the request ran.
    model = Model();
    if (!response.IsSuccess || !IsUsable(response.group) || !model) {
        _logger.ErrorFormat(
            " Tournament response failed while creating a tournament group. Status Code: {0} - Error: {1}",
            response.StatusCode, response.error);
        co_return nullptr;
    }
    // The model is reset only once a usable group has arrived, so a refused request does not wipe
    // the old week. The waiting score is checked after the reset, against the new group's dates.
    model->Reset();
    model->SwapCountry();
    CheckUnsubmittedScore(*response.group);
    co_return response.group;
}

TopRunGroupStatus TopRunManager::GetGroupStatus(const TopRunGroup* group) const {
    if (!group)
        return TopRunGroupStatus::Default;
    if (!group->HasExpired())
        return TopRunGroupStatus::Active;
    const TopRunModel* model = Model();
    // The reward flag is tested before the claimed date, so a pending reward is never taken for a
    // collected one. An expired group that matches neither is newly `Expired`.
    if (model && model->HasUnclaimedReward)
        return TopRunGroupStatus::Unclaimed;
    if (model && model->LastClaimedStartDate == group->start)
        return TopRunGroupStatus::Claimed;
    return TopRunGroupStatus::Expired;
}

// Completes a group from the backend in place: the player's own entry, display data, rewards,
// scores and brackets. A null group, model or game data leaves everything untouched.
void TopRunManager::ProcessTopRunGroup(const Shared<TopRunGroup>& group) {
    TopRunModel* model = Model();
    const Shared<TopRunData> data = Data();
    if (!group || !model || !data)
        return;
    // Null entries go first, because the search and loops below dereference every player.
    std::erase(group->players, nullptr);
    group->Initialize(data->Rules.Brackets);

    const std::string userId = AppManagers::Auth().GetUserId();
    const auto mine = std::ranges::find(group->players, userId, &TournamentMetaPlayer::uid);
    if (mine != group->players.end()) {
        group->Me = *mine;
    } else {
        // The group must have an entry for the player, so a missing one is added with the model's
        // score and no past score.
        _logger.WarningFormat("No player with my UID present in top run group. Uid {0}", userId);
        group->Me = New<TournamentMetaPlayer>();
        group->Me->uid = userId;
        group->Me->scores = {model->CurrentScore, 0};
        group->players.push_back(group->Me);
    }
    group->Me->IsMe = true;

    // The buffer is added before rounding to whole minutes, so the shown end lies after the
    // backend's.
    group->end = DateTimeExtensions::RoundUp(group->end.AddSeconds(ExpirationBufferSeconds), TimeSpan::FromMinutes(1));
    // Sorting before numbering ties the numbers to the uids and not to the order of the reply. The
    // player's own entry is skipped without using up a number.
    group->SortPlayersByUid();
    int fakeIndex = 0;
    for (const auto& player : group->players)
        if (!player->IsMe)
            player->FakeDataIndex = fakeIndex++;
    // Week 30 gives 29, while week 1 wraps to 52.
    group->pastWeek = group->week <= 1 ? 52 : group->week - 1;

    group->rewards = {};
    for (const auto& bracket : data->Rules.Brackets) {
        if (!bracket)
            continue;
        RewardList rewards;
        for (const auto& reward : bracket->Rewards)
            if (reward)
                if (Shared<RewardItemData> available = RewardsManager::GetAvailableReward(*reward))
                    rewards.push_back(std::move(available));
        // A bracket with no available reward still gets an entry with an empty list, which keeps
        // it distinct from an undefined bracket when the reward is collected.
        group->rewards[bracket->Bracket] = std::move(rewards);
    }

    const bool belongsToAnotherAccount = ActiveTopRun && ActiveTopRun->Me && ActiveTopRun->Me->uid != group->Me->uid;
    // The profile can be ahead of the backend, say 5000 against 3000; the group is then marked so
    // that the score is sent.
    if (group->Me->scores.current < model->CurrentScore) {
        if (!belongsToAnotherAccount) {
            group->Me->scores.current = model->CurrentScore;
            if (!model->CurrentTopScoreMetadata.empty())
                group->Me->Metadata = model->CurrentTopScoreMetadata;
        }
        group->ShouldUpdateRemoteScore = true;
    }
    group->Me->scores.past = std::max(group->Me->scores.past, model->PreviousScore);
    // Brackets depend on scores, so they are worked out only after both scores are merged.
    group->ReevaluateBrackets();
    group->EvaluatePastBrackets();
    // The bracket stored at the last collection has the final word, so it is set after the
    // evaluation.
    if (!model->PreviousBracket.empty())
        group->Me->PastBracket = model->PreviousBracket;
}

void TopRunManager::SetActiveTopRunGroup(const Shared<TopRunGroup>& group) {
    TopRunModel* model = Model();
    if (group && group->Me && model) {
        group->Me->scores.current = model->CurrentScore;
        group->ReevaluateBrackets();
        // The start date moves only forward: an equal or earlier group leaves it as it was while
        // another group is active.
        if (!ActiveTopRun || ActiveTopRun->start < group->start)
            model->SetStartDate(group->start);
        if (model->CurrentCountry != group->tournamentId) {
            // The group's country is the one its scores go to, listed or not (an unlisted one shows the generic
            // flag). The code also goes into the challenges' request paths, so one that is no country's is refused.
            if (IsCountryCode(group->tournamentId))
                model->ReplaceCountry(group->tournamentId);
            else
                _logger.ErrorFormat("The tournament's country {0} is not a country's code; keeping {1}",
                                    group->tournamentId, model->CurrentCountry);
        }
    }
    // Assigned last, because the start comparison above needs the previous group. Null is allowed
    // and leaves no active tournament.
    ActiveTopRun = group;
}

void TopRunManager::CheckUnsubmittedScore(TopRunGroup& group) {
    TopRunModel* model = Model();
    if (!model)
        return;
    // This is a reference into the model, so the log lines read it before the score is applied or
    // discarded.
    const UnsubmittedScore& unsent = model->UnsubmittedScore;
    const std::string from = group.start.ToIso8601();
    const std::string to = group.end.ToIso8601();
    // A waiting score counts only if it beats the model's and was made within this group's dates.
    // A score of 900 against 700 from the week before is dropped.
    if (model->CurrentScore < unsent.Score && group.IsDateWithinTournament(unsent.ScoreDate)) {
        _logger.InfoFormat("Applying unsubmitted score. Value: {0}. Date: {1}. Group from: {2} to {3}", unsent.Score,
                           unsent.ScoreDate.ToIso8601(), from, to);
        model->ApplyUnsubmittedScore();
        group.ShouldUpdateRemoteScore = true;
    } else {
        _logger.InfoFormat("Discarding unsubmitted score. Value: {0}. Date: {1}. Group from: {2} to {3}", unsent.Score,
                           unsent.ScoreDate.ToIso8601(), from, to);
        model->DiscardUnsubmittedScore();
    }
}

void TopRunManager::SetStatus(TopRunStatus status) {
    // Listeners hear of real changes only; setting the same status again is silent.
    if (_status == status)
        return;
    _status = status;
    OnTopRunStatusChanged.Raise();
}

bool TopRunManager::UpdateLocalChallengeProgress(const ChallengeRunResult& run) {
    TopRunModel* model = Model();
    if (!model)
        return false;
    const int64_t score = run.Score;
    const TopRunScoreMetadata metadata{run.Multiplier, BoardsManager::SelectedBoard(),
                                       CharactersManager::SelectedCharacter().Character};
    if (!ActiveTopRun || !ActiveTopRun->Me || ActiveTopRun->HasExpired()) {
        // With no running tournament the score is put aside with its date, so that
        // CheckUnsubmittedScore can later match it to a group. Nothing in the active scores
        // changes, hence false.
        model->TrySetUnsubmittedScore(score, ClientNow(), TournamentMetaPlayer::ConvertToMetadataArray(metadata));
        return false;
    }
    TournamentMetaPlayer& me = *ActiveTopRun->Me;
    // Only a strictly higher score counts; with 4000 held, another 4000 changes nothing.
    if (me.scores.current >= score)
        return false;
    me.scores.current = score;
    ActiveTopRun->ShouldUpdateRemoteScore = true;
    ActiveTopRun->ReevaluateBrackets();
    me.SetScoreMetadata(metadata);
    if (model->CurrentScore < score)
        model->SetScore(score);
    // The model takes the entry's metadata, so SetScoreMetadata must have run before this.
    model->SetCurrentTopScoreMetadata(me.Metadata);
    return true;
}

bool TopRunManager::ShouldSubmitProgress() const {
    // All three are needed: a connected Facebook account, an active group, and a score the backend
    // has not taken.
    return IsScoreShared() && ActiveTopRun && ActiveTopRun->ShouldUpdateRemoteScore;
}

std::vector<ChallengeScore> TopRunManager::PackChallengeProgressForSubmission() const {
    const TopRunModel* model = Model();
    if (!model)
        return {};
    // One score is packed, taken from the model and not from the group, so it can be built without
    // an active tournament; its metadata is then left at the default.
    ChallengeScore score;
    score.TournamentId = CurrentCountry();
    score.MatchmakingValue = model->CurrentScore;
    if (ActiveTopRun && ActiveTopRun->Me)
        score.Metadata = ActiveTopRun->Me->Metadata;
    return {std::move(score)};
}

void TopRunManager::OnProgressSubmitSuccess() {
    if (ActiveTopRun)
        ActiveTopRun->ShouldUpdateRemoteScore = false;
}

void TopRunManager::OnProgressSubmitFailed() {
    TopRunModel* model = Model();
    if (!model)
        return;
    const int multiplier = ActiveTopRun && ActiveTopRun->Me ? ActiveTopRun->Me->GetMultiplier() : 0;
    // The score is also put aside with the current time, in case the group ends before it can be
    // sent. The group's own mark stays set, so sending remains due. Without a group the multiplier
    // is recorded as 0.
    model->TrySetUnsubmittedScore(model->CurrentScore, ClientNow(), SelectionMetadata(multiplier));
}

// Pays out the finished week, then moves on to the next group. The result describes the finished
// week and is returned even when no new group could be created.
Task<std::optional<TopRunResult>> TopRunManager::CollectTopRunReward() {
    TopRunModel* model = Model();
    if (!model || !model->HasUnclaimedReward || !ActiveTopRun || !ActiveTopRun->Me) {
        co_await Yield();
        co_return std::nullopt;
    }
    // This keeps the finished group alive after the active one is replaced, as the result and the
    // event are built from it.
    const Shared<TopRunGroup> finished = ActiveTopRun;
    const std::string bracket = finished->Me->CurrentBracket;
    const RewardList* bracketRewards = finished->TryGetBracketRewards(bracket);
    if (!bracketRewards) {
        AppLegacyLoggers::Instance().Meta.Error("TopRun: Trying to claim reward for a bracket which isn't defined.");
        co_await Yield();
        co_return std::nullopt;
    }
    // A copy, since the list is later moved into the result and the group must keep its own.
    RewardList rewards = *bracketRewards;
    // The claimed week's start is stored with the flag, so that a kill after this never pays twice.
    model->SetHasUnclaimedReward(false);
    model->SetLastClaimedTournamentStartDate(finished->start);
    model->SetPreviousBracket(bracket);
    AppManagers::Rewards().AddRewardsToWallet(rewards, RewardOrigin::TopRun);
    if (const Ref<SystemProvider> systems = SystemProvider::Instance())
        if (const Ref<AchievementSystem> achievements = systems->GetSystem<AchievementSystem>())
            achievements->HandleCollectTopRunReward(bracket);
    AppManagers::InGameNotifications().RemoveNotification(InGameNotificationsHelper::TopRunUnclaimedReward(),
                                                          UINotificationType::Generic);

    TopRunResult result;
    result.Week = finished->week;
    result.CountryID = model->CurrentCountry;
    result.Score = finished->Me->scores.current;
    const auto mine = std::ranges::find(finished->players, finished->Me);
    // Rank is the position in the player list counted from 1, so the first entry has rank 1.
    result.Rank = static_cast<int>(mine - finished->players.begin()) + 1;
    result.BracketId = bracket;
    result.Rewards = std::move(rewards);
    // Logged before the next group is requested, while the model and selection of the claimed week
    // are still in place.
    AppManagers::Analytics().LogEvent(_topRunClaimedEvent->Configure(result, *finished->Me));

    Shared<TopRunGroup> next = co_await CreateTournamentAsync();
    ProcessTopRunGroup(next);
    // A null group clears the active tournament, which makes the next update due at once.
    SetActiveTopRunGroup(next);
    co_return result;
}

void TopRunManager::GetRunMilestone(Milestones& milestones, int64_t currentScore) const {
    if (!ActiveTopRun || ActiveTopRun->players.empty() || ActiveTopRun->HasExpired())
        return;
    // Rivals must beat both the player's best and the running score. With a best of 3000 and 4500
    // in this run, players at 4000 and 4500 are skipped and one at 5000 becomes a goal.
    const int64_t threshold = std::max(ActiveTopRun->Me ? ActiveTopRun->Me->scores.current : 0, currentScore);
    for (const auto& player : ActiveTopRun->players) {
        if (player->scores.current <= threshold)
            continue;
        auto milestone = New<Milestone>();
        milestone->Player = player;
        milestone->Target = player->scores.current;
        milestone->MilestoneType = MilestoneType::TopRun;
        milestone->DisplayData = New<MilestoneDisplayData>();
        milestone->DisplayData->TitleTextKey = LocalizationHelper::GetMilestoneTopRunKey();
        // Goals are appended, in the group's player order, to whatever the caller already has in
        // the list.
        milestones.push_back(std::move(milestone));
    }
}

VORN_ENUM(TopRunStatus, Default, Refreshing, Ready);
VORN_ENUM(TopRunGroupStatus, Default, Active, Expired, Unclaimed, Claimed);

} // namespace VORN::Tarnox
