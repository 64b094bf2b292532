/*
 * Sets the boards' badges by comparing ownership with product prices. `TellBadges` goes through
 * the listed boards and hands each to `RefreshNotifications`, which can also be called for a
 * single board after a change.
 */
#include "meta/crew/BoardBadges.h"

#include "meta/crew/AvailableBoard.h"
#include "meta/crew/BoardsManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "records/economy/ProductData.h"
#include "records/menus/InGameNotificationsHelper.h"

namespace VORN::Tarnox {

void BoardBadges::TellBadges(InGameNotificationsManager& badges) {
    for (const Shared<AvailableBoard>& board : _boards.GetAvailableBoards())
        RefreshNotifications(*board, badges);
}

void BoardBadges::RefreshNotifications(const AvailableBoard& board, InGameNotificationsManager& badges) const {
    using Helper = InGameNotificationsHelper;
    const BoardData& data = *board.Data;
    for (const Shared<BoardUpgradeData>& upgrade : data.Upgrades) {
        // The path joins board and upgrade, so upgrades of one board carry separate badges.
        const std::string path = Helper::BoardUpgradeNotification(data.ID, upgrade->ID);
        // Ownership is tested first, so a free upgrade loses its gift badge once the player has
        // it.
        if (board.IsUpgradeOwned(upgrade->ID))
            badges.RemoveNotification(path, UINotificationType::Gift);
        else if (const Shared<ProductData> product = board.GetProduct(upgrade->ID); product && product->IsFree())
            badges.AddOrUpdateNotification(path, UINotificationType::Gift, DateTime(), true);
    }
    // The board's own gift sits under the default skin's path, beside those of its upgrades.
    const std::string basePath = Helper::BoardUpgradeNotification(data.ID, DefaultSkinId);
    if (board.IsOwned())
        badges.RemoveNotification(basePath, UINotificationType::Gift);
    else if (const Shared<ProductData> product = board.GetProduct(DefaultSkinId); product && product->IsFree())
        badges.AddOrUpdateNotification(basePath, UINotificationType::Gift, DateTime(), true);
    // The event badge has the board's own path, and comes with an end time.
    if (const auto end = badges.EventBadgeEnd(data, board.IsOwned()))
        badges.AddOrUpdateNotification(Helper::BoardNotification(data.ID), UINotificationType::Event, *end, true);
}

} // namespace VORN::Tarnox
