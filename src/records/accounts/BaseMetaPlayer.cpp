/*
 * Stores a player's named texts in a flat list and searches it from the front, so the first entry
 * of a key is the one read and written. The score is one of these texts: 1250 is kept as "1250"
 * and parsed again on each read, and it is serialized along with the rest of the metadata.
 */
#include "records/accounts/BaseMetaPlayer.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "json/SerializedAs.h"

#include <algorithm>

namespace VORN::Tarnox {
const PlayerMetaData* BaseMetaPlayer::FindDataEntry(std::string_view key) const {
    const auto entry = std::ranges::find(Metadata, key, &PlayerMetaData::key);
    return entry == Metadata.end() ? nullptr : &*entry;
}

// The returned reference points into the vector, so use it before adding another key.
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

VORN_REFLECT(BaseMetaPlayer) {
    type.Abstract();
    FIELD(Metadata, SerializedAs("metadata"));
}

} // namespace VORN::Tarnox
