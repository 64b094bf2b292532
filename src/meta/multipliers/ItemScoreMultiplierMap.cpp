/*
 * Looks up the added multipliers of an item by its id, as a list, a sum or one event's share.
 */
#include "meta/multipliers/ItemScoreMultiplierMap.h"
#include "meta/multipliers/EventScoreMultiplier.h"

namespace VORN::Tarnox {

AddedScoreMultipliers ItemScoreMultiplierMap::GetMultipliers(std::string_view itemId) const {
    const auto found = _multipliers.find(itemId);
    // The span views the stored vector, so it must not be kept across a clear or an addition to
    // the same item.
    return found == _multipliers.end() ? AddedScoreMultipliers() : found->second;
}

int ItemScoreMultiplierMap::GetTotalMultiplierValue(std::string_view itemId) const {
    return TotalValue(GetMultipliers(itemId));
}

int ItemScoreMultiplierMap::GetEventMultiplierValue(std::string_view itemId, std::string_view eventId) const {
    for (const Shared<AddedScoreMultiplier>& multiplier : GetMultipliers(itemId)) {
        if (const auto event = multiplier.As<EventScoreMultiplier>(); event && event->EventId == eventId)
            return event->Value;
    }
    return 0;
}

} // namespace VORN::Tarnox
