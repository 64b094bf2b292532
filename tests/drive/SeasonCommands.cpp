#include "core/Format.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "json/JsonDict.h"
#include "json/JsonValue.h"

#include <ostream>

// The commands that read the season hunt, claim its tiers as its screen would, and tell what it paid.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;

SeasonHunt& Hunt() {
    const Shared<SeasonHunt>& hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    if (!hunt || !hunt->Data)
        throw DriveException("no season is running");
    return *hunt;
}

/// The running season: its id, token, tokens, the tier being earned and whether tokens spawn.
void Season(Line line) {
    const SeasonHunt& hunt = Hunt();
    line.Out << JsonDict{{"season", hunt.ID()},
                         {"token", hunt.TokenId()},
                         {"tokens", hunt.CurrentTokens()},
                         {"tier", hunt.CurrentTierIndex()},
                         {"expired", hunt.Expired()},
                         {"spawns", AppManagers::SeasonHunt().ShouldSpawnToken()}}
                    .Serialize()
             << std::endl;
}

/// Claims an unlocked tier's rewards; fails for one that pays nothing.
void ClaimTier(Line line) {
    const int index = static_cast<int>(line.Number(0));
    SeasonHunt& hunt = Hunt();
    if (index < 0 || index >= static_cast<int>(hunt.Tiers.size()))
        throw DriveException(Format("season-claim: no tier {0}", index));
    if (AppManagers::SeasonHunt().ClaimTierRewards(hunt.Tiers[index], false).empty())
        throw DriveException(Format("season-claim: tier {0} pays nothing", index));
}

/// Whether the player owns a character or a board, by its id, as what a season paid: {"owns": ID, "owned": BOOL}.
void Owns(Line line) {
    const std::string& id = line.Words[0];
    const bool owned = AppManagers::Characters().IsOwned(id) || AppManagers::Boards().IsOwned(id);
    line.Out << JsonDict{{"owns", id}, {"owned", owned}}.Serialize() << std::endl;
}

const ScriptCommand commands[] = {
    {"season", &Season},
    {"season-claim TIER", &ClaimTier},
    {"owns ITEM", &Owns},
};

} // namespace
} // namespace VORN::Tarnox
