#include "core/Format.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "json/JsonDict.h"
#include "json/JsonValue.h"

#include <ostream>

// The commands that read the season hunt and claim its tiers as its screen would.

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

const ScriptCommand commands[] = {
    {"season", &Season},
    {"season-claim TIER", &ClaimTier},
};

} // namespace
} // namespace VORN::Tarnox
