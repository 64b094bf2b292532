/*
 * Builds the leaderboard from friends, or from configured entries when there are none, and always
 * adds the player. Run milestones and the next player to beat are worked out from that list on
 * each call, with nothing cached here. Friends' scores are updated at most once per interval, with
 * _nextUpdate as the only state for it. Collecting a friend's run pays a random coin reward and
 * marks the runs as claimed.
 */
#include "meta/social/LeaderboardsManager.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineRandom.h"
#include "meta/economy/RewardsManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/accounts/DefaultLeaderboardMetaPlayer.h"
#include "records/accounts/LeaderboardEntryData.h"
#include "records/accounts/LeaderboardsData.h"
#include "records/challenges/TopRunModel.h"
#include "records/economy/RewardItemData.h"
#include "records/profile/IdentityModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/time/AppTime.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/social/FriendsManager.h"
#include "ui/localization/LocalizationHelper.h"

#include <algorithm>

namespace VORN::Tarnox {

void LeaderboardsManager::Initialize() {
    AppManagers::Profiles().OnProfileLoaded.Add(this, [this](ProfileModel&) { RefreshUpdateTime(); });
    AppManagers::Profiles().OnProfileMerged.Add(this, [this](ProfileModel&) { RefreshUpdateTime(); });
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &LeaderboardsManager::RefreshUpdateTime);
}

// Starts a full interval from now: with an UpdateFrequency of 300, a call at second 1000 allows
// the next update from second 1300. Without the data section the earlier time stays.
void LeaderboardsManager::RefreshUpdateTime() {
    if (const auto data = GameDataManager::Instance().Leaderboards())
        _nextUpdate = AppCore::Time().ClientTime().AddSeconds(data->UpdateFrequency);
}

Task<> LeaderboardsManager::RefreshLeaderboards() {
    // A player with no provider connected returns without moving the time, so an update that is
    // already due can run as soon as one is connected.
    if (AppCore::Time().ClientTime() < _nextUpdate || !AppManagers::Auth().IsConnectedToAnyProvider())
        co_return;
    // Moved before the wait, so a second call during the update returns at once; a failed update
    // also waits out the interval.
    RefreshUpdateTime();
    co_await DoLeaderboardDataUpdate();
}

Task<> LeaderboardsManager::DoLeaderboardDataUpdate() {
    return AppManagers::Friends().UpdateFriendsMetrics();
}

std::vector<Shared<LeaderboardMetaPlayer>> LeaderboardsManager::GetLeaderboardsPlayers(bool sorted) const {
    const auto& friends = AppManagers::Friends().GetFriendsForLeaderboards();
    std::vector<Shared<LeaderboardMetaPlayer>> players(friends.begin(), friends.end());
    if (players.empty())
        players = GetDefaultLeaderboardEntries();
    players.push_back(GetMe());
    // Equal scores keep their order, and the player was added last: friends with 500 and 300 and a
    // player with 500 give friend 500, player 500, friend 300.
    if (sorted)
        std::ranges::stable_sort(players, std::greater<>(), &LeaderboardMetaPlayer::Highscore);
    return players;
}

// The section may be missing, and this is asked at every run start.
std::vector<Shared<LeaderboardMetaPlayer>> LeaderboardsManager::GetDefaultLeaderboardEntries() const {
    std::vector<Shared<LeaderboardMetaPlayer>> entries;
    const auto data = GameDataManager::Instance().Leaderboards();
    if (!data)
        return entries;
    for (const LeaderboardEntryData& entry : data->DefaultLeaderboards) {
        const auto player = New<DefaultLeaderboardMetaPlayer>();
        player->Name = entry.Name;
        player->Highscore = entry.Score;
        entries.push_back(player);
    }
    return entries;
}

// Builds a new entry from the current profile on each call, so changing it leaves the profile's
// score and name as they were.
Shared<FriendMetaPlayer> LeaderboardsManager::GetMe() const {
    const ProfileModel& profile = *AppManagers::Profiles().Current;
    const auto me = New<FriendMetaPlayer>();
    me->Name = profile.Identity->Name;
    me->ProfilePictureUrl = profile.Identity->ProfilePictureUrl.value_or("");
    me->Highscore = profile.Stats->Highscore;
    me->uid = AppManagers::Auth().GetUserId();
    me->IsMe = true;
    return me;
}

// Appends to the caller's list in no order of score. Only scores strictly above both the player's
// best and the current score count: with a best of 1000 and a current score of 400, friends at 900
// and 1000 are skipped and one at 1500 is added.
void LeaderboardsManager::GetRunMilestones(Milestones& milestones, int64_t currentScore) const {
    const auto players = GetLeaderboardsPlayers(false);
    const int64_t threshold = std::max(AppManagers::Profiles().Current->Stats->Highscore, currentScore);
    for (const Shared<LeaderboardMetaPlayer>& player : players) {
        if (player->GetScore() <= threshold)
            continue;
        const auto milestone = New<Milestone>();
        milestone->Player = player;
        milestone->MilestoneType = MilestoneType::Leaderboard;
        milestone->Target = player->GetScore();
        milestone->DisplayData = New<MilestoneDisplayData>(
            MilestoneDisplayData{.TitleTextKey = LocalizationHelper::GetMilestoneLeaderboardKey()});
        milestones.push_back(milestone);
    }
}

Shared<LeaderboardMetaPlayer> LeaderboardsManager::GetNextMilestone(int64_t runScore) const {
    const auto players = GetLeaderboardsPlayers(true);
    if (players.size() <= 1)
        return nullptr;
    Shared<LeaderboardMetaPlayer> next;
    // Finds the lowest score above the run's, or null when nobody is ahead: at 1000, with friends
    // at 3000, 1800 and 900, it is the one at 1800. Unlike GetRunMilestones it ignores the
    // player's own best.
    for (const Shared<LeaderboardMetaPlayer>& player : players)
        if (!player->IsMe && player->Highscore > runScore && (!next || player->Highscore < next->Highscore))
            next = player;
    return next;
}

void LeaderboardsManager::CollectFriendRun(FriendMetaPlayer& player) {
    // Drawn once and kept, because each GetCollectReward call draws a new amount; the event and
    // the wallet must get the same one.
    const Shared<RewardItemData> reward = GetCollectReward();
    CollectedCoinsFromFriend.Raise(reward->Value);
    AppManagers::Rewards().AddRewardToWallet(reward, RewardOrigin::FacebookConnect);
    // Set before the player is handed to SetFriendRun, so the profile receives the entry with its
    // runs already claimed.
    player.LastClaimedRuns = player.Runs;
    AppManagers::Profiles().Current->TopRun->SetFriendRun(player);
}

Shared<RewardItemData> LeaderboardsManager::GetCollectReward() {
    return New<RewardItemData>(RewardType::Currency, "Coins", EngineRandom::Range(250, 350));
}

// A result of 0 can also mean that the data section is missing.
int LeaderboardsManager::FriendRunsNeeded() const {
    const auto data = GameDataManager::Instance().Leaderboards();
    return data ? data->FriendRunsNeeded : 0;
}

} // namespace VORN::Tarnox
