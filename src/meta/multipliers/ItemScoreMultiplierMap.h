#pragma once

#include "meta/multipliers/AddedScoreMultiplier.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// The added multipliers of characters, or of boards, by their ids.
class ItemScoreMultiplierMap {
public:
    /// The same one, or several of one event, may be added more than once.
    void AddScoreMultiplier(const std::string& itemId, Shared<AddedScoreMultiplier> multiplier) {
        _multipliers[itemId].push_back(std::move(multiplier));
    }
    void ClearMultipliers() { _multipliers.clear(); }

    /// Empty for an item without any, or for no item.
    AddedScoreMultipliers GetMultipliers(std::string_view itemId) const;
    int GetTotalMultiplierValue(std::string_view itemId) const;
    /// What that one event gives the item.
    int GetEventMultiplierValue(std::string_view itemId, std::string_view eventId) const;

private:
    std::map<std::string, std::vector<Shared<AddedScoreMultiplier>>, std::less<>> _multipliers;
};

} // namespace VORN::Tarnox
