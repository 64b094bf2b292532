#pragma once

#include "records/accounts/MetaPlayer.h"
#include "records/accounts/PlayerMetaData.h"
#include "records/challenges/TopRunScoreMetadata.h"
#include "records/challenges/TournamentScoreSet.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

struct TournamentMetaPlayer : MetaPlayer {
    static std::vector<PlayerMetaData> ConvertToMetadataArray(const TopRunScoreMetadata& scoreMetadata);
    void SetScoreMetadata(const TopRunScoreMetadata& scoreMetadata);
    int GetMultiplier() const;
    std::string GetCharacterId() const { return GetData(CharacterKey); }
    std::string GetBoardId() const { return GetData(BoardKey); }

    TournamentScoreSet scores;  ///< Its best scores; absent for none.
    std::string CurrentBracket; ///< Worked out by the client; empty for none.
    std::string PastBracket;    ///< Last week's medal.
};

} // namespace VORN::Tarnox
