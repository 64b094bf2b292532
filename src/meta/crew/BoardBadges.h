#pragma once

#include "meta/shared/badges/BadgeSource.h"

namespace VORN::Tarnox {

class AvailableBoard;
class BoardsManager;

/// The boards' badges: a gift on each upgrade, and on the board itself, that is free and not owned, and an event
/// badge where a source puts one.
class BoardBadges final : public BadgeSource {
public:
    explicit BoardBadges(BoardsManager& boards) : _boards(boards) {}

    void TellBadges(InGameNotificationsManager& badges) override;
    void RefreshNotifications(const AvailableBoard& board, InGameNotificationsManager& badges) const;

private:
    BoardsManager& _boards;
};

} // namespace VORN::Tarnox
