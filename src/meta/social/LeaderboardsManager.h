#pragma once

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Ref.h"
#include "core/Task.h"
#include "records/accounts/FriendMetaPlayer.h"
#include "records/accounts/LeaderboardMetaPlayer.h"
#include "records/accounts/MetaPlayer.h"
#include "records/challenges/Milestone.h"

namespace VORN::Tarnox {

struct RewardItemData;

/// The friends leaderboard: the friends with their best scores, or the game data's built-in rivals for a player who has
/// none, and always the player. Pays a coin reward each time a friend has played enough runs. Owned by `AppManagers`;
/// main thread only.
class LeaderboardsManager : public Trackable {
public:
    void Initialize();
    /// The next refresh of the friends' figures is due an interval from now.
    void RefreshUpdateTime();
    /// After a run: the friends' figures, at most once an interval and only while a provider is linked.
    Task<> RefreshLeaderboards();
    Task<> DoLeaderboardDataUpdate();

    std::vector<Shared<LeaderboardMetaPlayer>> GetLeaderboardsPlayers(bool sorted) const;
    /// None without a leaderboards section.
    std::vector<Shared<LeaderboardMetaPlayer>> GetDefaultLeaderboardEntries() const;
    Shared<FriendMetaPlayer> GetMe() const;
    /// The rivals above the better of the best score and `currentScore`.
    void GetRunMilestones(Milestones& milestones, int64_t currentScore) const;
    /// The lowest rival above `runScore`, or null.
    Shared<LeaderboardMetaPlayer> GetNextMilestone(int64_t runScore) const;
    /// One reward, whatever the runs beyond those needed. The caller checks that the friend is ready.
    void CollectFriendRun(FriendMetaPlayer& player);
    /// 250 to 349 coins.
    static Shared<RewardItemData> GetCollectReward();
    int FriendRunsNeeded() const;

    Event<int> CollectedCoinsFromFriend; ///< With the coins of each collected reward, before the wallet changes.

private:
    DateTime _nextUpdate;
};

} // namespace VORN::Tarnox
