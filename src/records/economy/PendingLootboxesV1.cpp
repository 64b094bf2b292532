/*
 * Flattens the old queue, grouped by origin, into the single list that the newer queue uses.
 */
#include "records/economy/PendingLootboxesV1.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

std::vector<Shared<PendingLootboxItem>> PendingLootboxesV1::UnopenedToList() const {
    std::vector<Shared<PendingLootboxItem>> all;
    for (const auto& [origin, boxes] : UnopenedLootBoxes)
        all.insert(all.end(), boxes.begin(), boxes.end());
    // Drops nulls, which the newer queue cannot sort.
    std::erase(all, nullptr);
    return all;
}

VORN_REFLECT(PendingLootboxesV1) {
    FIELD(UnopenedLootBoxes, SerializedAs("unopenedLootboxes"));
}

} // namespace VORN::Tarnox
