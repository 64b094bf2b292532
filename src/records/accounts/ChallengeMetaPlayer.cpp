/*
 * Writes the score to the metadata and the plain Score field together; Score has no FIELD here, so
 * CacheScore copies it from the metadata.
 */
#include "records/accounts/ChallengeMetaPlayer.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

void ChallengeMetaPlayer::SetScore(int64_t score) {
    MetaPlayer::SetScore(score);
    Score = score;
}

VORN_REFLECT(ChallengeMetaPlayer, MetaPlayer) {
    FIELD(MatchmakingValue, SerializedAs("matchmakingValue"));
}

} // namespace VORN::Tarnox
