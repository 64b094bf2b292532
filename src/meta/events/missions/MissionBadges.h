#pragma once

#include "meta/shared/badges/BadgeSource.h"

namespace VORN::Tarnox {

class MissionsManager;

/// One badge for each completed mission whose reward waits; asked again as missions progress.
class MissionBadges final : public BadgeSource {
public:
    explicit MissionBadges(MissionsManager& missions) : _missions(missions) {}

    void TellBadges(InGameNotificationsManager& badges) override;
    void WatchBadges(Trackable& badges, const std::function<void()>& changed) override;

private:
    MissionsManager& _missions;
};

} // namespace VORN::Tarnox
