#pragma once

#include <string>

namespace VORN::Tarnox {

struct DefaultEventsConfigurationData {
    std::string DailyEventsGroupId;       ///< The EventGroupId of the daily events; others are not a day's event.
    std::string CharacterThursdayEventId; ///< A live event's id, whose reminder names its character.
};

} // namespace VORN::Tarnox
