#pragma once

#include "core/OrderedMap.h"
#include "core/Ref.h"
#include "records/economy/RewardOrigin.h"

namespace VORN::Tarnox {

/// A box that was won and is not yet opened.
struct PendingLootboxItem {
    std::string LootboxID;                                ///< A loot box id; an unknown one opens to nothing, logged.
    int Priority = 0;                                     ///< Lower opens first.
    RewardOrigin Origin = RewardOrigin::Default;          ///< Why it was won; an unknown name reads as `Default`.
    RewardOrigin AnalyticsOrigin = RewardOrigin::Default; ///< Reported when the box is opened.
};

/// A queue of unopened boxes. The wallet has one, and so has the current run.
struct PendingLootboxes {
    void AddPendingLootBox(std::string id, RewardOrigin origin, int priority, bool addToFrontOfQueue);
    /// Unless it goes to the front, the whole queue is then sorted by priority; equals keep their order.
    void AddPendingLootBox(Shared<PendingLootboxItem> item, bool addToFrontOfQueue);
    /// Both give null for an empty queue.
    Shared<PendingLootboxItem> PeekNextPendingLootBox() const;
    Shared<PendingLootboxItem> DequeueLootBox();
    void ClearAll() { UnopenedLootBoxes.clear(); }
    /// Appends the other queue as it is, doubles included.
    void Merge(const PendingLootboxes& other);
    /// A null entry in a file would read as an empty queue and hide the boxes behind it.
    void OnAfterDeserialize() { std::erase(UnopenedLootBoxes, nullptr); }

    std::vector<Shared<PendingLootboxItem>> UnopenedLootBoxes; ///< Head first.
};

/// The queue of wallet versions 1 and 2: one list for each origin.
struct PendingLootboxesV1 {
    std::vector<Shared<PendingLootboxItem>> UnopenedToList() const;

    OrderedMap<RewardOrigin, std::vector<Shared<PendingLootboxItem>>> UnopenedLootBoxes;
};

} // namespace VORN::Tarnox
