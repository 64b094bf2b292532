/*
 * Keeps unopened boxes in a list whose first element opens next. Adding to the back sorts by
 * priority, while adding to the front and merging do not. The list must hold no null, since
 * sorting reads each item's priority.
 */
#include "records/economy/PendingLootboxes.h"

#include "core/Lists.h"
#include "core/Reflect.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

void PendingLootboxes::AddPendingLootBox(std::string id, RewardOrigin origin, int priority, bool addToFrontOfQueue) {
    // A newly won box reports the same origin for both purposes.
    AddPendingLootBox(New<PendingLootboxItem>(PendingLootboxItem{std::move(id), priority, origin, origin}),
                      addToFrontOfQueue);
}

void PendingLootboxes::AddPendingLootBox(Shared<PendingLootboxItem> item, bool addToFrontOfQueue) {
    if (addToFrontOfQueue) {
        // The item keeps its own priority, so its front place lasts only until the next sort.
        UnopenedLootBoxes.insert(UnopenedLootBoxes.begin(), std::move(item));
        return;
    }
    UnopenedLootBoxes.push_back(std::move(item));
    // Adding priority 1 to a queue of 1 and 3 puts it between them, behind the older 1.
    std::ranges::stable_sort(UnopenedLootBoxes, {}, &PendingLootboxItem::Priority);
}

Shared<PendingLootboxItem> PendingLootboxes::PeekNextPendingLootBox() const {
    return EntryAt(UnopenedLootBoxes, 0);
}

Shared<PendingLootboxItem> PendingLootboxes::DequeueLootBox() {
    auto head = PeekNextPendingLootBox();
    if (head)
        UnopenedLootBoxes.erase(UnopenedLootBoxes.begin());
    return head;
}

void PendingLootboxes::Merge(const PendingLootboxes& other) {
    // The items are shared between both queues, not copied.
    UnopenedLootBoxes.insert(UnopenedLootBoxes.end(), other.UnopenedLootBoxes.begin(), other.UnopenedLootBoxes.end());
}

VORN_REFLECT(PendingLootboxes) {
    FIELD(UnopenedLootBoxes, SerializedAs("unopenedLootboxes"));
}

} // namespace VORN::Tarnox
