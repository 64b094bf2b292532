#pragma once

#include "core/Ref.h"
#include "core/Task.h"
#include "foundation/logging/ILogChannel.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogChannels.h"
#include "records/accounts/FriendMetaPlayer.h"
#include "records/accounts/MetaPlayer.h"

#include <unordered_map>

namespace VORN::Tarnox {

/// The player's friends, as the backend knows them for the account, with each one's best score and run count. Kept in
/// memory only, and fetched at every start and after every link. Owned by `AppManagers`; main thread only.
class FriendsManager : public Trackable {
public:
    using FriendList = std::vector<Shared<FriendMetaPlayer>>;

    /// False only when the friend list could not be had. The list is empty while a fetch runs; of two that overlap,
    /// the one started later gives the list.
    Task<bool> FetchAndCacheFriendsAsync();
    /// Of the given friends, or of the cached list when none are given.
    Task<> UpdateFriendsMetrics(std::optional<FriendList> friends = std::nullopt);
    /// The cached list itself.
    const std::vector<Shared<FriendMetaPlayer>>& GetFriendsForLeaderboards() const { return _friends; }
    void Clear() {
        _friends.clear();
        ++_fetches;
    }

    static constexpr size_t MostUidsPerRequest = 150;

private:
    std::vector<Shared<FriendMetaPlayer>> _friends;
    int _fetches = 0; ///< Tells the latest fetch from earlier ones.
    Log _logger = LogChannels::Engine("FriendsManager", LogLevel::Error);
};

} // namespace VORN::Tarnox
