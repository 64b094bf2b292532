#pragma once

#include "core/Ref.h"
#include "records/events/AddProductToGroupData.h"
#include "records/powers/TemporaryMultiplierData.h"

#include <string_view>
#include <vector>

namespace VORN::Tarnox {

struct CharacterSetSelectionData;

/// What one occurrence of a live event brings.
struct RecurringLiveEventData {
    std::vector<AddProductToGroupData> ProductToGroups;       ///< Products offered while it happens; may be empty.
    std::vector<Shared<TemporaryMultiplierData>> Multipliers; ///< Score multipliers while it happens; may be empty.
    Shared<CharacterSetSelectionData> CharacterSetSelection;  ///< Starts a character hunt; null for none.

    Shared<TemporaryMultiplierData> FindMultiplier(TemporaryMultiplierType type, std::string_view id) const;
    bool IsAddingProduct(std::string_view productId) const;
};

} // namespace VORN::Tarnox
