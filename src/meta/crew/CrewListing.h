#pragma once

#include "meta/crew/AvailableItems.h"

namespace VORN::Tarnox {

// What the characters and boards managers do alike.
namespace CrewListing {

/// Why the shop group offers the item; `None` when it does not.
ItemAvailability AvailabilityInShop(const SkinnableItemData& item, std::string_view groupId);

/// Removes the badges that advertised a skin which is now owned.
void ClearNotifications(const Shared<ProductData>& product, const std::string& itemPath, const std::string& skinPath);

template <class Item>
void SortByPriority(std::vector<Shared<Item>>& items) {
    std::ranges::stable_sort(items, std::greater(), [](const auto& item) { return item->Data->Priority; });
}

/// Before the first item whose priority is the same or lower, else at the end. The rest keep their order, sorted or
/// not.
template <class Item>
void InsertByPriority(std::vector<Shared<Item>>& items, const Shared<Item>& item) {
    const auto place = std::ranges::find_if(
        items, [&](const Shared<Item>& listed) { return listed->Data->Priority <= item->Data->Priority; });
    items.insert(place, item);
}

} // namespace CrewListing

} // namespace VORN::Tarnox
