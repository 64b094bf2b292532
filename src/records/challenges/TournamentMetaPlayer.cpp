/*
 * Stores what a score was made with as key and text pairs in the player's data, and reads the
 * multiplier back from its text as a number.
 */
#include "records/challenges/TournamentMetaPlayer.h"

#include "core/Reflect.h"
#include "core/Text.h"

namespace VORN::Tarnox {

std::vector<PlayerMetaData> TournamentMetaPlayer::ConvertToMetadataArray(const TopRunScoreMetadata& scoreMetadata) {
    return {{std::string(MultiplierKey), std::to_string(scoreMetadata.Multiplier)},
            {std::string(CharacterKey), scoreMetadata.Character},
            {std::string(BoardKey), scoreMetadata.Board}};
}

void TournamentMetaPlayer::SetScoreMetadata(const TopRunScoreMetadata& scoreMetadata) {
    for (const auto& [key, value] : ConvertToMetadataArray(scoreMetadata))
        SetData(key, value);
}

// Text that does not parse as a number gives 0.
int TournamentMetaPlayer::GetMultiplier() const {
    return TryParseInt(GetData(MultiplierKey)).value_or(0);
}

// The two bracket fields are not described here, so reflection does not see them.
VORN_REFLECT(TournamentMetaPlayer, MetaPlayer) {
    FIELD(scores);
}

} // namespace VORN::Tarnox
