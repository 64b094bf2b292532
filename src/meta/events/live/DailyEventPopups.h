#pragma once

#include "meta/base/popups/ICustomPopupRequirement.h"
#include "meta/base/popups/PopupOpening.h"

#include <set>
#include <string>

namespace VORN::Tarnox {

/// The home screen's announcement of today's daily event: due while one is on that the player has not seen on the hunts
/// screen's tab, and once a game start for each event. Owned by the popup manager.
class DailyEventPopupRequirement final : public ICustomPopupRequirement {
public:
    bool Validate(PopupPlacement popupPlacement) override;
    /// Once opened, an event is not announced again until the next start.
    void MarkShown(std::string eventId) { _shown.insert(std::move(eventId)); }

private:
    std::set<std::string> _shown;
};

/// Opens the entry's view, the daily-event popup, and remembers its event as announced.
class PopupOpeningDailyEvent final : public PopupOpening {
public:
    explicit PopupOpeningDailyEvent(Shared<DailyEventPopupRequirement> requirement)
        : _requirement(std::move(requirement)) {}
    void Open(const PopupEntry& entry) override;

private:
    Shared<DailyEventPopupRequirement> _requirement;
};

} // namespace VORN::Tarnox
