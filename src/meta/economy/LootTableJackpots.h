#pragma once

#include "records/economy/LootTableData.h"
#include "records/economy/LootTableOverride.h"

#include <string>
#include <string_view>

namespace VORN::Tarnox {

/// Where the jackpots that the live events put in the mystery boxes are told: the live events, which register it with
/// `RewardsManager::SetJackpots` as they initialise; it must be a `Trackable`. Without one, no box has a jackpot.
class ILootTableJackpots {
public:
    virtual ~ILootTableJackpots() = default;

    /// The id of the happening event that started last; empty when none is.
    virtual std::string GetLatestEventId() const = 0;
    /// These two are null for an event without that override.
    virtual Shared<LootTableOverride> GetMegaJackpotLootTableOverride(std::string_view eventId) const = 0;
    virtual Shared<LootTableOverride> GetSuperMegaJackpotLootTableOverride(std::string_view eventId) const = 0;
};

} // namespace VORN::Tarnox
