// Commands about the season hunt's progress, for the season's screens.

#include "drive/Script.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "json/JsonDict.h"
#include "json/JsonList.h"
#include "json/JsonValue.h"

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;

SeasonHuntManager& Season() {
    return AppManagers::SeasonHunt();
}

// One word for each tier, in the order of the hunt's list, so a word's position is the tier's
// index.
JsonValue States(const SeasonHunt& hunt) {
    JsonList states;
    // Claimed is tested first: a claimed tier is reported as such whether or not it also counts as
    // unlocked.
    for (const Shared<SeasonHuntTier>& tier : hunt.Tiers)
        states.push_back(tier->IsMainRewardClaimed() ? "claimed" : tier->HasBeenUnlocked() ? "unlocked" : "locked");
    return states;
}

const ScriptCommand commands[] = {
    {"season-tokens N", [](Line line) { Season().AddSeasonTokens(line.Int(0), false); }},
    {"season",
     [](Line line) {
         // Holding a Shared of its own keeps the hunt alive until the line is printed.
         const Shared<SeasonHunt> hunt = Season().CurrentSeasonHunt;
         // No season is an answer here and not a failure: the line has a null `season` and none of
         // the other keys, and the script goes on.
         if (!hunt || !hunt->Data) {
             line.Out << JsonDict{{"season", nullptr}}.Serialize() << std::endl;
             return;
         }
         line.Out << JsonDict{{"season", hunt->ID()},
                              {"expired", hunt->IsExpired},
                              {"tokens", hunt->CurrentTokens()},
                              {"tier", hunt->TierIndex},
                              {"seen", Season().GetLastUnlockedSeasonTierSeen()},
                              {"tiers", States(*hunt)}}
                         .Serialize()
                  << std::endl;
     }},
};

} // namespace
} // namespace VORN::Tarnox
