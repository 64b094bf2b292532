/*
 * Rebuilds the season's tier badges from scratch and answers how long the season's reward
 * characters and boards wear theirs. Both read the manager's current hunt when asked, so no badge
 * state is kept here.
 */
#include "meta/events/season/SeasonHuntBadges.h"

#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "records/crew/BoardData.h"
#include "records/crew/CharacterData.h"
#include "records/menus/InGameNotificationsHelper.h"

namespace VORN::Tarnox {
namespace {

using Helper = InGameNotificationsHelper;

/// A season's reward wears its badge until the season ends, and for good while there is no season.
ItemBadgeTime UntilSeasonEnds(const SeasonHuntManager& seasonHunt) {
    const Shared<SeasonHunt>& hunt = seasonHunt.CurrentSeasonHunt;
    return {.Decides = true, .Until = hunt ? hunt->TimeSlot.EndTime : DateTime()};
}

} // namespace

void SeasonHuntBadges::TellBadges(InGameNotificationsManager& badges) {
    if (!badges.HasProfile())
        return;
    // Clearing comes before the check for a season, so badges of claimed tiers or of a season that
    // is gone disappear too. Entries with an empty path are dropped along with them.
    badges.RemoveNotifications([](const InGameNotificationInstance& instance) {
        return Helper::IsSeasonHuntNotificationPath(instance.Path) || instance.Path.empty();
    });
    // Comes before the read below, so that the manager can set up its hunt first.
    _seasonHunt.InitializeIfNotSet(false);
    const Shared<SeasonHunt>& hunt = _seasonHunt.CurrentSeasonHunt;
    if (!hunt || !hunt->Data)
        return;
    for (const Shared<SeasonHuntTier>& tier : hunt->Tiers)
        if (tier->HasBeenUnlocked() && !tier->IsMainRewardClaimed())
            badges.AddOrUpdateNotification(Helper::SeasonHuntRewardNotification(tier->TierIndex),
                                           UINotificationType::Generic, DateTime(), false);
}

// Other characters get a default ItemBadgeTime. Ownership is ignored, so an owned reward is
// treated like one not yet owned.
ItemBadgeTime SeasonHuntBadges::EventBadgeOn(const CharacterData& character, bool) const {
    return CharactersManager::IsSeasonHuntRewardCharacter(character.ID) ? UntilSeasonEnds(_seasonHunt)
                                                                        : ItemBadgeTime();
}

ItemBadgeTime SeasonHuntBadges::EventBadgeOn(const BoardData& board, bool) const {
    return BoardsManager::IsSeasonHuntRewardBoard(board.ID) ? UntilSeasonEnds(_seasonHunt) : ItemBadgeTime();
}

} // namespace VORN::Tarnox
