#pragma once

#include "core/Ref.h"
#include "records/economy/PendingLootboxItem.h"
#include "records/economy/RewardOrigin.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// A queue of unopened boxes. The wallet has one, and so has the current run.
struct PendingLootboxes {
    void AddPendingLootBox(std::string id, RewardOrigin origin, int priority, bool addToFrontOfQueue);
    /// Unless it goes to the front, the whole queue is then sorted by priority; equals keep their order.
    void AddPendingLootBox(Shared<PendingLootboxItem> item, bool addToFrontOfQueue);
    /// Both give null for an empty queue.
    Shared<PendingLootboxItem> PeekNextPendingLootBox() const;
    Shared<PendingLootboxItem> DequeueLootBox();
    void ClearQueue() { UnopenedLootBoxes.clear(); }
    void ClearAll() { ClearQueue(); }
    /// Appends the other queue as it is, doubles included.
    void Merge(const PendingLootboxes& other);
    /// A null entry in a file would read as an empty queue and hide the boxes behind it.
    void OnAfterDeserialize() { std::erase(UnopenedLootBoxes, nullptr); }

    std::vector<Shared<PendingLootboxItem>> UnopenedLootBoxes; ///< Head first.
};

} // namespace VORN::Tarnox
