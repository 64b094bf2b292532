/*
 * Fills the game_started event with the player's setup at the start: character, outfit, board and
 * its powers, multipliers, city and season. Apart from the active challenge sets, which come from
 * the run stats, the values are read from the managers and the profile during the call, so the
 * selection must be final by then.
 */
#include "runner/analytics/GameStartedEvent.h"

#include "core/Text.h"
#include "foundation/common/SystemProvider.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/powers/UpgradesModel.h"
#include "records/profile/UserStatsModel.h"
#include "runner/analytics/RunEventParameters.h"
#include "runner/powers/boards/HoverboardSystem.h"
#include "runner/session/Hoverboard.h"
#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox {

namespace {

/// The power types of the board that the run will use, joined by ",".
std::string SelectedBoardPowers() {
    // The provider, the board system and the selected board may each be absent; the result is then
    // an empty string.
    const Ref<SystemProvider> systems = SystemProvider::Instance();
    const Ref<HoverboardSystem> boards = systems ? systems->GetSystem<HoverboardSystem>() : nullptr;
    if (!boards || !boards->SelectedHoverboard)
        return {};
    std::string names;
    // The comma goes before each name but the first, so powers A and B give "A,B" and a single one
    // gives "A".
    for (const HoverboardPower& power : boards->SelectedHoverboard->Powers)
        names += (names.empty() ? "" : ",") + EnumName(power.PowerType);
    return names;
}
} // namespace

using namespace RunEventParameters;

AnalyticsDataEvent& GameStartedEvent::Configure(const RunStats& runStats) {
    const CharacterOutfitIdentifier character = CharactersManager::SelectedCharacter();
    const ScoreMultiplierManager& multipliers = AppManagers::ScoreMultiplier();
    // The outfit loses the word "Outfit": "RedOutfit" is sent as "Red".
    Clear()
        .AddParameter(Keys::GameNumber, Profile().Stats->CurrentRun())
        .AddParameter(Keys::SelectedCity, ThemeSystem::Instance().CurrentCity())
        .AddParameter("character", character.Character)
        .AddParameter("character_outfit", Replace(character.Outfit, "Outfit", ""))
        .AddParameter("board", BoardsManager::SelectedBoard());
    // Left out altogether for a board without powers, rather than sent as an empty text.
    if (const std::string powers = SelectedBoardPowers(); !powers.empty())
        AddParameter("board_ability", powers);
    return AddParameter("score_multiplier", multipliers.BaseMultiplier())
        .AddParameter("additional_score_multipliers", multipliers.TemporaryBaseMultipliers())
        .AddParameter("challenge_sets_active", runStats.ChallengeSetsActive)
        .AddParameter(Keys::SeasonId, AppManagers::SeasonHunt().GetSeasonIdIfExists());
}

} // namespace VORN::Tarnox
