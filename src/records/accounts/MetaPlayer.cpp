#include "records/accounts/MetaPlayer.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "foundation/utilities/StringUtility.h"
#include "records/accounts/FriendMetrics.h"
#include "records/profile/IdentityModel.h"
#include "json/SerializedAs.h"

#include <algorithm>

namespace VORN::Tarnox {
const PlayerMetaData* BaseMetaPlayer::FindDataEntry(std::string_view key) const {
    const auto entry = std::ranges::find(Metadata, key, &PlayerMetaData::key);
    return entry == Metadata.end() ? nullptr : &*entry;
}

PlayerMetaData& BaseMetaPlayer::GetOrCreateDataEntry(std::string_view key) {
    const auto entry = std::ranges::find(Metadata, key, &PlayerMetaData::key);
    return entry == Metadata.end() ? Metadata.emplace_back(PlayerMetaData{std::string(key), {}}) : *entry;
}

std::string BaseMetaPlayer::GetData(std::string_view key) const {
    const PlayerMetaData* entry = FindDataEntry(key);
    return entry ? entry->value : std::string();
}

void BaseMetaPlayer::SetScore(int64_t score) {
    SetData(ScoreKey, std::to_string(score));
}

int64_t BaseMetaPlayer::GetScore() const {
    return TryParseLong(GetData(ScoreKey)).value_or(0);
}

std::string MetaPlayer::GetName(const IdentityModel& myIdentity) const {
    return StringExtensions::WithoutNonBreakingSpaces(IsMe ? myIdentity.Name : Name);
}

std::string MetaPlayer::GetProfilePictureUrl(const IdentityModel& myIdentity) const {
    return IsMe ? myIdentity.ProfilePictureUrl.value_or("") : ProfilePictureUrl;
}

void FriendMetaPlayer::SetMetrics(const FriendMetrics& metrics) {
    Highscore = metrics.TryGetMetric(Metric::Highscore);
    Runs = static_cast<int>(metrics.TryGetMetric(Metric::NumOfRuns));
}

void ChallengeMetaPlayer::SetScore(int64_t score) {
    MetaPlayer::SetScore(score);
    Score = score;
}

VORN_REFLECT(PlayerMetaData) {
    FIELD(key);
    FIELD(value);
}

VORN_REFLECT(BaseMetaPlayer) {
    type.Abstract();
    FIELD(Metadata, SerializedAs("metadata"));
}

VORN_REFLECT(MetaPlayer, BaseMetaPlayer) {
    type.Abstract();
    FIELD(Name, SerializedAs("name"));
    FIELD(ProfilePictureUrl, SerializedAs("picture"));
    FIELD(uid);
}

VORN_REFLECT(LeaderboardMetaPlayer, MetaPlayer) {}

VORN_REFLECT(FriendMetaPlayer, LeaderboardMetaPlayer) {}

VORN_REFLECT(ChallengeMetaPlayer, MetaPlayer) {
    FIELD(MatchmakingValue, SerializedAs("matchmakingValue"));
}

} // namespace VORN::Tarnox
