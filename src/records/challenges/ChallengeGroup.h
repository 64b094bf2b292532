#pragma once

#include "core/DateTime.h"
#include "core/Ref.h"
#include "core/TimeSpan.h"
#include "records/accounts/ChallengeMetaPlayer.h"
#include "records/accounts/MetaPlayer.h"

#include <vector>

namespace VORN::Tarnox {

/// The competitors of a challenge, as the backend sends them, with the player's own entry.
struct ChallengeGroup {
    /// How long a fetched group is served from the cache.
    static constexpr TimeSpan GroupUpdateMinTime = TimeSpan::FromMinutes(5);

    bool HasExpired(DateTime now) const { return now >= End; }
    bool NeedsRefresh(DateTime now) const { return now >= FetchTime + GroupUpdateMinTime; }
    /// It may be served again: it has players, has not expired at `serverNow`, needs no refresh at `clientNow`, and
    /// its own entry is `userId`'s.
    bool HasCachedUsers(DateTime serverNow, DateTime clientNow, std::string_view userId) const {
        return !Players.empty() && !HasExpired(serverNow) && !NeedsRefresh(clientNow) && Me && Me->uid == userId;
    }

    DateTime Start;                                   ///< Of the group's competition, the server's time.
    DateTime End;                                     ///< Of the group's competition, the server's time.
    std::vector<Shared<ChallengeMetaPlayer>> Players; ///< In the server's order; holds `Me` once received.
    Shared<ChallengeMetaPlayer> Me;                   ///< Not sent; set on receipt.
    DateTime FetchTime;                               ///< Not sent; the client's time of receipt.
};

} // namespace VORN::Tarnox
