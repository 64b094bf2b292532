/*
 * Answers what a live event brings by scanning its loaded lists, and binds them to JSON. The
 * lookups don't check whether the event is running; that is up to the caller.
 */
#include "records/events/RecurringLiveEventData.h"

#include "foundation/collections/FindRecord.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"

#include <algorithm>

namespace VORN::Tarnox {

// Type and id must both match, so the same id may be used again under another type.
Shared<TemporaryMultiplierData> RecurringLiveEventData::FindMultiplier(TemporaryMultiplierType type,
                                                                       std::string_view id) const {
    return FindRecord(Multipliers,
                      [&](const auto& multiplier) { return multiplier.Type == type && multiplier.Id == id; });
}

// Compares the whole id, case included; false when the event adds no products.
bool RecurringLiveEventData::IsAddingProduct(std::string_view productId) const {
    return std::ranges::find(ProductToGroups, productId, &AddProductToGroupData::ProductId) != ProductToGroups.end();
}

VORN_REFLECT(RecurringLiveEventData) {
    FIELD(ProductToGroups, SerializedAs("addProductToGroup"));
    FIELD(Multipliers, SerializedAs("multipliers"));
    FIELD(CharacterSetSelection, SerializedAs("characterSetSelection"));
}

} // namespace VORN::Tarnox
