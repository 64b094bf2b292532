/*
 * Loads the player's friends from the backend, adds their run counts and caches the list. A fetch
 * drops nameless and repeated friends, has UpdateFriendsMetrics fill in the rest, and only then
 * publishes the list. The players are shared objects, so metrics set through one list show in the
 * other. The stored counts in the active profile's TopRun are brought in line at the end.
 */
#include "services/accounts/social/FriendsManager.h"

#include "platform/HttpClient.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/accounts/FriendMetrics.h"
#include "records/challenges/TopRunModel.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/backend/AppServices.h"

#include <unordered_set>

namespace VORN::Tarnox {
namespace {

/// Nameless friends are dropped; of two with one uid, the later's record stays, in the earlier's place.
FriendsManager::FriendList Distinct(const std::vector<Shared<FriendMetaPlayer>>& friends) {
    FriendsManager::FriendList map;
    map.reserve(friends.size());
    std::unordered_map<std::string, size_t> places;
    for (const Shared<FriendMetaPlayer>& player : friends) {
        if (!player || player->Name.empty())
            continue;
        // The index is fixed at the first sight of a uid. For A, B, A the second A replaces the
        // record at index 0, and the size stays 2.
        if (const auto [place, isNew] = places.try_emplace(player->uid, map.size()); isNew)
            map.push_back(player);
        else
            map[place->second] = player;
    }
    return map;
}

} // namespace

Task<bool> FriendsManager::FetchAndCacheFriendsAsync() {
    _friends.clear();
    // Numbers this fetch so that an overlapping one can be told apart. If fetch 1 is still waiting
    // when fetch 2 starts, 1 no longer equals _fetches and its list is discarded. Counting before
    // the connection check lets a call made after signing out discard it too.
    const int fetch = ++_fetches;
    if (!AppManagers::Auth().IsConnectedToAnyProvider()) {
        co_await Yield();
        co_return true;
    }
    const GetFriendsResponse response = co_await AppServices::Instance().Friends.GetFriends();
    if (!response.IsSuccess) {
        _logger.ErrorFormat(" Error while fetching the friends. Status Code: {0} - Error: {1}",
                            Platform::StatusName(response.StatusCode), response.error);
        // The cache was cleared at the start, so a failure leaves it empty and not out of date.
        co_return false;
    }
    if (!response.friends || response.friends->empty())
        co_return true;
    FriendList map = Distinct(*response.friends);
    co_await UpdateFriendsMetrics(map);
    if (fetch == _fetches)
        _friends = std::move(map);
    co_return true;
}

// Without a list it refreshes the cached friends in place.
Task<> FriendsManager::UpdateFriendsMetrics(std::optional<FriendList> friends) {
    const FriendList map = friends ? std::move(*friends) : Distinct(_friends);
    std::unordered_map<std::string, Shared<FriendMetaPlayer>> byUid;
    std::vector<std::string> uids;
    for (const Shared<FriendMetaPlayer>& player : map) {
        byUid[player->uid] = player;
        uids.push_back(player->uid);
    }
    std::vector<Task<GetFriendMetricsResponse>> answers;
    for (const GetFriendMetricsRequest& request : GetFriendMetricsRequest::GenerateRequests(uids, MostUidsPerRequest))
        answers.push_back(AppServices::Instance().Friends.GetFriendMetrics(request));
    co_await WhenAll(std::vector<AnyTask>(answers.begin(), answers.end()));

    std::unordered_set<std::string> measured;
    for (const Task<GetFriendMetricsResponse>& answer : answers) {
        const GetFriendMetricsResponse response = answer.Result();
        if (!response.IsSuccess) {
            _logger.ErrorFormat(" Error getting FriendMetrics. Status Code {0} - Error: {1}",
                                Platform::StatusName(response.StatusCode), response.error);
            // One failed request costs only its own friends their update; the other answers still
            // count.
            continue;
        }
        for (const FriendMetrics& metrics : response.metrics) {
            if (const auto player = byUid.find(metrics.uid); player != byUid.end()) {
                player->second->SetMetrics(metrics);
                // Marks the uids whose count really arrived, as Runs alone cannot show that.
                measured.insert(metrics.uid);
            }
        }
    }
    // Only a count that came can lower the one stored: a failed request reads as 0 runs, which would pay old runs
    // again.
    TopRunModel& topRun = *AppManagers::Profiles().Current->TopRun;
    for (const Shared<FriendMetaPlayer>& player : map) {
        const int stored = topRun.GetFriendRuns(player->uid);
        if (measured.contains(player->uid) && player->Runs < stored)
            topRun.FriendRuns[player->uid] = player->Runs;
        // The stored count is read again because the line above may have lowered it. Stored 10 and
        // 7 measured gives 7 for both; stored 4 and 9 measured leaves 4 stored and 4 claimed, so 5
        // runs are still open.
        player->LastClaimedRuns = std::min(player->Runs, topRun.GetFriendRuns(player->uid));
    }
}

} // namespace VORN::Tarnox
