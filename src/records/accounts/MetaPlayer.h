#pragma once

#include "records/accounts/SocialProviderID.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

struct FriendMetrics;
class IdentityModel;

struct PlayerMetaData {
    /// The entry's name, such as "score", "multiplier", "character" or "board"; an unknown one is kept and unread.
    std::string key;
    std::string value; ///< Always text; a number that does not parse reads as 0.

    bool operator==(const PlayerMetaData&) const = default;
};

/// An entry of a social list, with the named texts that the backend attaches to it.
struct BaseMetaPlayer {
    static constexpr std::string_view ScoreKey = "score";

    virtual ~BaseMetaPlayer() = default;

    /// Null when absent. Entries move when another is added.
    const PlayerMetaData* FindDataEntry(std::string_view key) const;
    PlayerMetaData& GetOrCreateDataEntry(std::string_view key);
    /// Empty when absent.
    std::string GetData(std::string_view key) const;
    void SetData(std::string_view key, std::string value) { GetOrCreateDataEntry(key).value = std::move(value); }

    virtual void SetScore(int64_t score);
    /// 0 when the entry is absent or no number.
    virtual int64_t GetScore() const;

    std::vector<PlayerMetaData> Metadata; ///< The backend's named texts; the first entry of a key wins.
};

struct MetaPlayer : BaseMetaPlayer {
    static constexpr std::string_view MultiplierKey = "multiplier";
    static constexpr std::string_view CharacterKey = "character";
    static constexpr std::string_view BoardKey = "board";

    /// For the local player these two follow the current profile's identity, `myIdentity`.
    std::string GetName(const IdentityModel& myIdentity) const;
    std::string GetProfilePictureUrl(const IdentityModel& myIdentity) const;
    /// The asset id under which the picture is requested.
    std::string GetProfilePictureId() const { return uid + "_profile_picture"; }

    std::string Name;              ///< As the backend sends it; empty shows a made-up name.
    std::string ProfilePictureUrl; ///< The picture's address, or empty; nothing shows it yet.
    std::string uid;               ///< The backend's player id; keys a friend's run count and orders a Top Run group.
    bool IsMe = false;
    int FakeDataIndex = 0; ///< Picks the made-up name and picture of a player who has none.
};

struct LeaderboardMetaPlayer : MetaPlayer {
    int64_t GetScore() const override { return Highscore; }

    int64_t Highscore = 0;
};

/// A built-in rival from the game data, whose picture is an asset named after it.
struct DefaultLeaderboardMetaPlayer : LeaderboardMetaPlayer {};

struct FriendMetaPlayer : LeaderboardMetaPlayer {
    void SetMetrics(const FriendMetrics& metrics);
    int64_t RunsSinceLastCollect() const { return Runs - LastClaimedRuns; }
    bool IsReadyToCollect(int64_t runsNeeded) const { return !IsMe && RunsSinceLastCollect() >= runsNeeded; }

    int Runs = 0;
    int64_t LastClaimedRuns = 0; ///< The friend's run count when its reward was last collected.
};

struct ChallengeMetaPlayer : MetaPlayer {
    void SetScore(int64_t score) override;
    void CacheScore() { Score = GetScore(); }

    int MatchmakingValue = 0; ///< The backend's figure for pairing players; nothing reads it yet.
    int64_t Score = 0;        ///< A copy of the metadata entry.
};

struct MetaPlayerSocialID {
    SocialProviderID provider = SocialProviderID::None;
    std::string id;
};

} // namespace VORN::Tarnox
