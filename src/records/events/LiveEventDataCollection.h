#pragma once

#include "core/OrderedMap.h"
#include "core/Ref.h"
#include "records/events/DefaultEventsConfigurationData.h"
#include "records/events/LiveEventData.h"

#include <string>
#include <string_view>

namespace VORN::Tarnox {

/// The game-data section "liveEvents".
struct LiveEventDataCollection {
    DefaultEventsConfigurationData DefaultEvents;          ///< May be absent.
    OrderedMap<std::string, Shared<LiveEventData>> Events; ///< By event id, which promotions and multipliers name.

    /// Null for an empty or unknown id.
    Shared<LiveEventData> GetLiveEventData(std::string_view id) const {
        return id.empty() ? nullptr : Events.ValueOr(id);
    }
};

} // namespace VORN::Tarnox
