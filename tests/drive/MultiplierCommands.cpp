#include "drive/Script.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"

// The commands that grant multipliers as live events would.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;

/// For the selected character or board, from a live event of that id.
void EventMultiplier(Line line) {
    const ProfileModel& profile = *AppManagers::Profiles().Current;
    const bool board = line.Choice(0, "character|board") == 1;
    AppManagers::ScoreMultiplier().AddEventScoreMultiplier(
        line.Words[2],
        {board ? TemporaryMultiplierType::Hoverboard : TemporaryMultiplierType::Character,
         board ? profile.Boards->SelectedBoard : profile.Characters->SelectedCharacter.Character, line.Int(1)});
    AppManagers::ScoreMultiplier().ForceMultiplierRecalculate();
}

const ScriptCommand commands[] = {
    {"event-multiplier character|board VALUE EVENT", &EventMultiplier},
};

} // namespace
} // namespace VORN::Tarnox
