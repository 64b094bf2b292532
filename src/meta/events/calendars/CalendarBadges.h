#pragma once

#include "meta/shared/badges/BadgeSource.h"

namespace VORN::Tarnox {

class CalendarManager;

/// The active calendar's badges: today's gift while it waits, and the mega reward while unclaimed; asked again as the
/// calendar changes.
class CalendarBadges final : public BadgeSource {
public:
    explicit CalendarBadges(CalendarManager& calendars) : _calendars(calendars) {}

    void TellBadges(InGameNotificationsManager& badges) override;
    void WatchBadges(Trackable& badges, const std::function<void()>& changed) override;

private:
    CalendarManager& _calendars;
};

} // namespace VORN::Tarnox
