/*
 * Fetches and caches the group of players that a challenge is played against, and packs the local
 * scores for the service. FetchChallengeGroup checks the challenge and turns failures into null;
 * below it the cache is tried, then a request, then the creation of a new group. A received group
 * passes through HandleGroupReceived, which settles the local player's entry and stores the group.
 * The packed scores draw on these cached groups where there is one.
 */
#include "meta/challenges/ChallengeManager.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Format.h"
#include "meta/challenges/ChallengeParts.h"
#include "meta/challenges/TopRunManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/accounts/ChallengeMetaPlayer.h"
#include "records/accounts/MetaPlayer.h"
#include "records/challenges/ChallengeGroup.h"
#include "records/challenges/ChallengeModel.h"
#include "records/time/AppTime.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/backend/AppServices.h"

#include <algorithm>

namespace VORN::Tarnox {

// The id and token are taken by value because the coroutine outlives the call expression that
// starts it. A cancelled fetch and a failed one both give null, but only the failure is logged.
Task<Shared<ChallengeGroup>> ChallengeManager::FetchChallengeGroup(std::string challengeId, CancellationToken ctx) {
    const Instance instance = GetChallenge(challengeId);
    if (!instance || !DoesPlayerQualify(*instance) || instance->MatchmakingId.empty()) {
        co_await Yield();
        co_return nullptr;
    }
    try {
        // Awaited inside the try block, so that exceptions from the inner coroutine arrive here
        // and not at the caller.
        co_return co_await ShowOrRequestCompetitorsAsync(challengeId, instance, ctx);
    } catch (const OperationCanceledException&) {
    } catch (const std::exception& error) {
        _logger.Error(Format("Exception while trying to fetch challenge competitors {0}", error.what()));
    }
    // C++ does not allow co_await inside a catch handler, so both handlers fall through to this
    // point.
    co_await Yield();
    co_return nullptr;
}

Task<Shared<ChallengeGroup>> ChallengeManager::ShowOrRequestCompetitorsAsync(std::string challengeId,
                                                                             Instance challengeInstance,
                                                                             CancellationToken token) {
    co_await Yield();
    if (const Shared<ChallengeGroup> cached = GetChallengeGroup(challengeId)) {
        // A cached group is used only if it holds for the present times and the present user.
        // Otherwise it is dropped before the request, so a failed request does not leave the stale
        // one behind.
        if (cached->HasCachedUsers(AppCore::Time().ServerTime(), AppCore::Time().ClientTime(), _with.Auth->GetUserId()))
            co_return cached;
        _challengeGroups.erase(challengeId);
    }
    const ChallengeResponse response = co_await RequestChallengeGroup(challengeId);
    const bool expired = response.Group && response.Group->HasExpired(AppCore::Time().ServerTime());
    // Checked after the wait, so a cancelled fetch neither stores a group nor creates one.
    token.ThrowIfCancellationRequested();
    if (response.IsSuccess && !expired && response.Group)
        co_return HandleGroupReceived(challengeId, response.Group, *challengeInstance);
    // An expired group is replaced just like one that was not found. A 404 leads to creation, a
    // 500 is logged and gives null, and another refusal such as 403 gives null without a log
    // entry.
    if (expired || response.StatusCode == InternalHttpStatusCode::NOT_FOUND)
        co_return co_await CreateChallengeGroupAsync(challengeId, challengeInstance, token);
    if (response.StatusCode >= InternalHttpStatusCode::INTERNAL_SERVER_ERROR) {
        _logger.Error(
            Format(" Get Challenge failed. Status Code: {0} - Error: {1}", response.StatusCode, response.error));
        co_await Yield();
    }
    co_return nullptr;
}

Task<Shared<ChallengeGroup>> ChallengeManager::CreateChallengeGroupAsync(std::string challengeId,
                                                                         Instance challengeInstance,
                                                                         CancellationToken token) {
    // Waits for the local progress to be submitted before the new group is asked for.
    co_await ProgressTracker.SubmitLocalChallengeProgress(this);
    CreateChallengeGroupRequest request;
    request.ChallengeID = GetSubmissionChallengeId(challengeId);
    request.MatchMakingStartValue = challengeInstance->MultiplierOnStart;
    request.MatchmakingId = challengeInstance->MatchmakingId;
    request.GamedataHash = GameDataManager::Instance().GamedataHash;
    const ChallengeResponse response = co_await AppServices::Instance().Challenges.CreateChallengeGroup(request);
    token.ThrowIfCancellationRequested();
    if (!response.IsSuccess) {
        _logger.Warning(Format("Create Challenge Group failed. Status Code: {0} - Error: {1}", response.StatusCode,
                               response.error));
        co_return nullptr;
    }
    co_return HandleGroupReceived(challengeId, response.Group, *challengeInstance);
}

Task<ChallengeResponse> ChallengeManager::RequestChallengeGroup(std::string challengeId) const {
    return AppServices::Instance().Challenges.GetChallengeGroup(GetSubmissionChallengeId(challengeId));
}

// Prepares a received group for use and caches it. On return Me is set and is one of the players,
// which the packing of scores relies on; a null group is not cached.
Shared<ChallengeGroup> ChallengeManager::HandleGroupReceived(const std::string& challengeId,
                                                             Shared<ChallengeGroup> challengeGroup,
                                                             const ChallengeInstanceData& challengeInstance) {
    if (!challengeGroup)
        return nullptr;
    const std::string userId = _with.Auth->GetUserId();
    // Empty entries go first, because the loops below use the players without a test.
    std::erase(challengeGroup->Players, nullptr);
    challengeGroup->Me = nullptr;
    for (const Shared<ChallengeMetaPlayer>& player : challengeGroup->Players) {
        player->CacheScore();
        player->IsMe = player->uid == userId;
        if (player->IsMe)
            challengeGroup->Me = player;
    }
    // A player whom the service did not list is added, starting from 0; the next step lifts the
    // score to the local one.
    if (!challengeGroup->Me) {
        challengeGroup->Me = GetDummyMePlayer(challengeInstance);
        challengeGroup->Me->SetScore(0);
        challengeGroup->Players.push_back(challengeGroup->Me);
    }
    // The higher score wins. With 500 locally, a listed 300 becomes 500, while a listed 700 stays.
    if (challengeInstance.CurrentScore > challengeGroup->Me->Score)
        challengeGroup->Me->SetScore(challengeInstance.CurrentScore);
    // Numbers the others without a gap: for the players A, Me and B, A gets 0 and B gets 1, while
    // Me is left untouched.
    int index = 0;
    for (const Shared<ChallengeMetaPlayer>& player : challengeGroup->Players)
        if (player != challengeGroup->Me)
            player->FakeDataIndex = index++;
    challengeGroup->FetchTime = AppCore::Time().ClientTime();
    _challengeGroups[challengeId] = challengeGroup;
    return challengeGroup;
}

Shared<ChallengeGroup> ChallengeManager::GetChallengeGroup(std::string_view challengeId) const {
    const auto found = _challengeGroups.find(challengeId);
    return found == _challengeGroups.end() ? nullptr : found->second;
}

Shared<ChallengeMetaPlayer> ChallengeManager::GetDummyMePlayer(const ChallengeInstanceData& challengeInstance) const {
    auto me = New<ChallengeMetaPlayer>();
    me->IsMe = true;
    me->uid = _with.Auth->GetUserId();
    me->SetScore(challengeInstance.CurrentScore);
    return me;
}

// The service knows a challenge by country as well: the id "c1" with the country "DK" becomes
// "c1_DK". The local maps use the plain id.
std::string ChallengeManager::GetSubmissionChallengeId(std::string_view challengeId) {
    return Format("{0}_{1}", challengeId, AppManagers::TopRun().CurrentCountry());
}

bool ChallengeManager::IsScoreShared() const {
    return _with.Auth->IsConnectedToProvider(Auth::AuthProvider::Facebook);
}

// One changed score is enough to make a submission due, but the packing then sends the unchanged
// ones too.
bool ChallengeManager::ShouldSubmitProgress() const {
    return IsScoreShared() && std::ranges::any_of(GetAllChallenges(), [](const Instance& instance) {
               return instance->CurrentScore != instance->LastSubmittedScore;
           });
}

std::vector<ChallengeScore> ChallengeManager::PackChallengeProgressForSubmission() const {
    std::vector<ChallengeScore> scores;
    if (const ChallengeModel* model = Model())
        for (const auto& [id, instance] : model->ChallengeInstances) {
            // Every challenge played against a group tells its score, changed or not and 0 included, so that what
            // the service holds under its id is the score of the challenge as it stands, even after a rebuild.
            if (!instance || instance->MatchmakingId.empty())
                continue;
            ChallengeScore& score = scores.emplace_back();
            score.TournamentId = GetSubmissionChallengeId(id);
            score.MatchmakingValue = instance->MultiplierOnStart;
            // With a cached group the metadata of the player's own entry is sent as it is; without
            // one the score is set from the instance.
            if (const Shared<ChallengeGroup> group = GetChallengeGroup(id); group && group->Me)
                score.Metadata = group->Me->Metadata;
            else
                score.SetScore(instance->CurrentScore);
        }
    return scores;
}

// Marks challenges without a matchmaking id as well. These are left out of the packing, and their
// changed scores would otherwise keep ShouldSubmitProgress true.
void ChallengeManager::OnProgressSubmitSuccess() {
    for (const Instance& instance : GetAllChallenges())
        instance->LastSubmittedScore = instance->CurrentScore;
}

// The cached group goes with the instance, so a challenge built again under the same id does not
// meet its old competitors from the cache.
void ChallengeManager::RemoveInstance(const std::string& challengeId) {
    _challengeGroups.erase(challengeId);
    if (ChallengeModel* model = Model())
        model->ChallengeInstances.erase(challengeId);
}

} // namespace VORN::Tarnox
